// The commands behind the messages that load, insert and save whole documents: each checks that the document may be
// touched, shows the wait cursor, picks the reader or writer by message, brings the view back in step and tells the
// parent of failures by notification.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// The message's own arguments; each command reads what its message gives.
struct DocCommand {
    UINT Message = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
};

// Replace the document. 1 on success, else 0.
LRESULT DocLoadCmd(Engine& engine, const DocCommand& command);
// Insert at the caret. 1 on success, else 0.
LRESULT DocInsertCmd(Engine& engine, const DocCommand& command);
// Save. 1 when saved; 0 when the writer failed, the parent cancelled, or the document is locked. `options` go to the
// native writer.
LRESULT DocSaveCmd(Engine& engine, const DocCommand& command, u32 options);
// Reads the input-field records of a native file again. 1 on success, else 0.
LRESULT DocReloadFormat(Engine& engine, const DocCommand& command);
