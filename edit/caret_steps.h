// The horizontal steps of the caret keys: by a character, or with Ctrl by a word, over the line's end onto the next or
// the previous shown line.
#pragma once

#include "core/engine/engine.h"
#include "core/format/caret_format.h"
#include "edit/caret_move.h"

enum class LineChange : u8 { Same, Previous, Next };

// Where a step took the caret. The column and x are set; a step onto another line leaves CaretY to its caller unless
// it placed it itself.
struct HorizontalStep {
    LineChange Line = LineChange::Same;
    bool Placed = false;   // CaretY follows the lines passed already
    bool Repaint = false;  // the caret reached the view's edge on the way, so the whole view is drawn again
};

HorizontalStep StepLeft(Engine& engine, const CaretKeys& keys);
HorizontalStep StepRight(Engine& engine, const CaretKeys& keys);
HorizontalStep WordLeft(Engine& engine);
HorizontalStep WordRight(Engine& engine);

// The caret to the column of its line, its x with it, and the format there taken.
void CaretToColumn(Engine& engine, u16 column, CaretCharacter check);
