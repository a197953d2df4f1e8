// Writing a document in the native format, whole or the lines of the selection, to a file or into a growing block.
#pragma once

#include <windows.h>

#include "base/flags.h"
#include "core/engine/engine.h"
#include "formats/safe_save.h"
#include "include/host_shared.h"

// The writer's options, as WLM_SAVENATIVEFILEEX passes them; other bits are ignored.
enum class NativeWriteOption : u32 {
    FromMarkedLine = 0x02,  // begin at the first line whose code bytes are 0 and 1
    Memory = 0x08,          // into the block of NativeTarget::Block
    Selection = 0x10,       // the selected lines alone
    AppendHeader = 0x80,    // a header that marks the document as written to be appended to
};

struct NativeTarget {
    const wchar_t* File = nullptr;  // for a file target
    // With NativeWriteOption::Memory: receives the image, which is the caller's; null after a failure, which frees it.
    HGLOBAL* Block = nullptr;
};

// A file is written through SafeSave, so a failure leaves what was there. After success the view's image size is set
// (the bytes of a memory image, 0 after a file) and the document is no longer modified.
[[nodiscard]] SaveStatus NativeDocWrite(Engine& engine, HostFileMode mode, const NativeTarget& target,
                                        Flags<NativeWriteOption> options);
