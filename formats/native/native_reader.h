// Reading a native document, of the current version or an old one, from a file or from an image in memory.
#pragma once

#include <windows.h>

#include "base/flags.h"
#include "core/engine/engine.h"
#include "formats/commands/doc_formats.h"

enum class NativeReadOption : u32 {
    Memory = 0x08,      // the source is a global block, read in place; the caller keeps it
    FieldsOnly = 0x20,  // read the input-field records and nothing else
    SkipFields = 0x40,  // read everything but the input-field records
};

// What a native reader answers in ReadResult::Code.
enum class NativeReadCode : u16 {
    Ok = 0,
    NotNative = 0xFFFC,
    Newer = 0xFFFD,
    Failed = 0xFFFF,
};

struct NativeSource {
    const wchar_t* File = nullptr;
    HGLOBAL Block = nullptr;  // with NativeReadOption::Memory
};

enum class NativeReadMode : bool { Load, Insert };

// Loading expects a freshly set-up document, inserting a ready one with the caret where the text goes. A result with
// Partial set has left what was read so far in the document.
[[nodiscard]] ReadResult NativeDocRead(Engine& engine, const NativeSource& source, NativeReadMode mode,
                                       Flags<NativeReadOption> options);
