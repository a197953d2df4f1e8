// Between characters and x positions on the screen: where a character of a line stands, and which character stands at
// an x. Positions are relative to the visible area, so the view's horizontal scroll offset is taken into account.
#pragma once

#include "core/document/record_ref.h"
#include "core/measure/run_measure.h"

// The screen x of the position before character `index`, which may lie past the text.
int LineCharToX(Engine& engine, const LineRef& line, u16 index);

// Gives CaretX the screen x of the caret's column on its line.
void CaretXFromColumn(Engine& engine);

enum class HitRounding : u8 {
    Nearest,  // a character hit in its first half counts as hit after it
    Before,   // the position before the character hit
};

struct LineHit {
    u16 Index = 0;
    int ScreenX = 0;  // of that position, relative to the visible area
    int DeviceX = 0;
    PixelPair Slack;  // what right or centre alignment moves the line by
};

// The character position at a screen x.
LineHit LineXToChar(Engine& engine, const LineRef& line, int x, HitRounding rounding);
