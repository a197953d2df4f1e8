// Following the pointer with the caret: the line under it, the character under it, and the view scrolled when the
// pointer is beyond an edge of the text area.
#pragma once

#include "core/engine/engine.h"
#include "edit/caret_places.h"
#include "edit/selection_highlight.h"

// Puts the caret on the point, in logical units of the text area. Whatever the highlight needed on the way is drawn
// already and `before` is then the caret as it stands; the answer says how the rest is to be drawn: Step, MouseOnLine
// when the caret was held at its line's end, LeftViewUp or LeftViewDown after the view scrolled a line.
MoveKind MouseTrackSelect(Engine& engine, CaretSnapshot& before, Extend extend, POINT point);

// Puts the caret on the character under x on the caret line. MouseOnLine goes to `kind` when a column beyond the
// line had to be pulled back to its end. Answers whether the caret stood before the line's end at first.
bool MousePlaceInLine(Engine& engine, Extend extend, int x, MoveKind& kind);

// The selection's end follows the caret.
void SelectionEndAtCaret(Engine& engine);
