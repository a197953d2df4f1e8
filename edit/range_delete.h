// Deleting the text of the selection, every block of it, and cutting it to the clipboard.
#pragma once

#include "core/engine/engine.h"
#include "edit/edit_options.h"
#include "edit/fragment/fragment.h"

// Whether the parent hears of a deletion it was asked about.
enum class Announce : bool { No, Yes };

enum class DeleteOutcome : u8 {
    Done,
    Refused,  // a protected line, or the parent said no: nothing changed
    Failed,   // memory ran out or a re-layout failed
};

// The record that takes the deletion back, when undo is wanted, holds a copy of the ranges as a clipboard fragment.
// It is added once the parent and the lines let the deletion go ahead, so that a refusal adds none.
[[nodiscard]] DeleteOutcome TextDeleteRange(Engine& engine, Announce announce, WithUndo undo);

// The deletion of a cut, which announces itself: its record keeps copies of the blocks of `cut`, the fragment the
// caller made of the selection and puts on the clipboard.
[[nodiscard]] DeleteOutcome TextDeleteCut(Engine& engine, const EngineFragment& cut, WithUndo undo);

// Copies the selection, deletes it and puts the copies on the clipboard; the undo record keeps copies of its own. A
// refused deletion leaves the clipboard as it was and counts as done. False when the copy, the deletion or the
// clipboard failed, and for a picture alone at the caret, which is cut with the pictures' deletion.
[[nodiscard]] bool SelectionCut(Engine& engine, WithUndo undo);
