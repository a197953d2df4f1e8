// What a ruler shows, and the drawing of its ticks and labels.
#pragma once

#include <windows.h>

#include "base/gdi.h"
#include "include/integers.h"

enum class RulerUnit { Centimetres, Inches, Points };
enum class RulerAxis { Horizontal, Vertical };

// The edge along which the labels stand; the ticks stand on the opposite one.
enum class RulerSide { TopOrLeft, BottomOrRight };

struct RulerScale {
    RulerUnit Unit = RulerUnit::Centimetres;
    RulerAxis Axis = RulerAxis::Horizontal;
    RulerSide Side = RulerSide::TopOrLeft;
    i64 Offset = 0;  // pixels scrolled out of sight
    i64 Wrap = 0;    // the label after which counting starts again; 0 for none
    UniqueFont Font;
    int FontAscent = 0;
    SIZE LabelBox{};
};

// The difference between neighbouring labels.
int LabelStep(RulerUnit unit);

void DrawRulerScale(HDC dc, const RulerScale& scale, const RECT& client, const RECT& update);
