// Joining the caret line to a neighbour: Delete at its end and Backspace at its start. A join keeps the later line's
// record, so that its flags, kind and paragraph data survive; a join that would make a line too long is refused.
#pragma once

#include "core/engine/engine.h"
#include "edit/delete_steps.h"
#include "edit/edit_options.h"

// Delete at the end of the caret line: the next line's record takes the caret line's text in front of its own, with
// blanks between when the caret stood past the end.
KeyResult JoinNextLine(Engine& engine, WithUndo undo);

// Backspace at the start of a line: in insert mode the line above is joined to it, in overwrite mode the caret only
// goes to that line's end.
KeyResult BackspaceAtLineStart(Engine& engine, WithUndo undo);
