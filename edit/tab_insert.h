// A tab character typed at the caret.
#pragma once

#include "core/engine/engine.h"
#include "edit/edit_options.h"

// Whether the user typed it: typed tabs are refused where the paragraph takes text only between its marks.
enum class Interactive : bool { No, Yes };

// False when the text could not grow or a re-layout failed; a refusal beeps and counts as done. A tab put in without
// undo empties the undo list, whose places it would shift, unless an undo is typing it again.
[[nodiscard]] bool TextInsertTab(Engine& engine, Interactive interactive, WithUndo undo);
