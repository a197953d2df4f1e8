// Delete and Backspace without a selection, and the removal of the one character or object at the caret. Lines are
// joined at their ends, pictures may go to the clipboard first, and overwrite mode blanks characters instead.
//
// A refusal beeps and counts as done; false means that memory ran out or a re-layout failed.
#pragma once

#include "core/engine/engine.h"
#include "edit/edit_options.h"

[[nodiscard]] bool TextDeleteForward(Engine& engine, WithUndo undo);
[[nodiscard]] bool TextDeleteBackward(Engine& engine, WithUndo undo);

[[nodiscard]] bool TextDeleteChar(Engine& engine, WithUndo undo, ObjectSide side);
