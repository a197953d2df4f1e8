// Deleting the text of the selection, every block of it, and cutting it to the clipboard.
#pragma once

#include "core/engine/engine.h"
#include "edit/edit_options.h"

// Whether the parent hears of a deletion it was asked about.
enum class Announce : bool { No, Yes };

enum class DeleteOutcome : u8 {
    Done,
    Refused,  // a protected line, or the parent said no: nothing changed
    Failed,   // memory ran out or a re-layout failed
};

[[nodiscard]] DeleteOutcome TextDeleteRange(Engine& engine, Announce announce, WithUndo undo);

// Copies the selection, or the picture at the caret, deletes it and puts the copies on the clipboard. A refused
// deletion leaves the clipboard as it was and counts as done.
[[nodiscard]] bool SelectionCut(Engine& engine, WithUndo undo);
