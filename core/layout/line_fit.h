// Fitting lines between their indents on the reference device: where a line must break, and how much of the next
// line may move up into the room that a line leaves.
#pragma once

#include "core/engine/engine.h"
#include "core/layout/break_param.h"

// True when the line fits: Offset is 0 and Remaining is the room left. False when it must break at Offset. A blank at
// the end of a line never makes it break, and a word longer than the line breaks after the last character that fits.
bool TextLineFit(Engine& engine, BreakParam& param, LineAddr line);

// How many characters from the start of `line` can move up into the room that the last TextLineFit left on the line
// before it. True when some can, or when the line is empty and can go.
bool TextLineFit2(Engine& engine, BreakParam& param, LineAddr line);
