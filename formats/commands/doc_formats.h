// The readers and writers behind the file messages, one row for each message. A format joins the commands by adding
// its rows here; a message without a row is refused before anything changes.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "formats/commands/doc_commands.h"
#include "formats/safe_save.h"

// What a reader answers: its code, 0 when the document was read, and whether it stopped with part of the document in
// place (the high half of a reader's 32-bit result).
struct ReadResult {
    u16 Code = 0;
    bool Partial = false;

    bool Ok() const { return Code == 0; }
};

using DocReader = ReadResult (*)(Engine& engine, const DocCommand& command);

// Null for a message that has no reader of that kind.
DocReader DocLoadReader(UINT message);
DocReader DocInsertReader(UINT message);

// Only a file that is there can be overwritten, so only a file target asks the parent first.
enum class SaveTarget : u8 { File, Memory };

// `options` are the native writer's; the other writers take none.
using DocWriter = SaveStatus (*)(Engine& engine, const DocCommand& command, u32 options);

struct DocWriterRow {
    UINT Message;
    SaveTarget Target;
    DocWriter Write;
};

// Null for a message that has no writer.
const DocWriterRow* DocWriterFor(UINT message);
