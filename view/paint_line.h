// Painting lines of the document in screen pixels of the view: one line with its runs, marks, page-break row and
// selection, and the walk that paints the lines of a rectangle from a first line down.
#pragma once

#include <windows.h>

#include "base/host_memory.h"
#include "core/document/record_ref.h"
#include "core/engine/engine.h"
#include "view/background.h"
#include "view/paint_fonts.h"

// What every line of one paint draws with.
struct PaintTarget {
    HDC Dc;
    Background Back;
    PaintFonts& Fonts;
    HostVector<wchar_t> Shown{};  // the characters of a run as drawn, while spaces are shown
    bool DrawsFrame = false;      // a shown object frame is drawn again over its picture
};

// Paints the line whose band is `band`: the rectangle's left and right clip the line, its top and bottom are the
// line's. Nothing while redraw is off, or for a line that is not shown.
void LinePaint(Engine& engine, PaintTarget& target, const RECT& band, const LineRef& line, u32 index);

// Inverts what the selection holds of the line.
void DrawSelectionInLine(Engine& engine, HDC dc, const RECT& band, const LineRef& line, u32 index);

// Where a walk of lines starts: the line, the y of its top, its index.
struct LineStart {
    LineAddr Line;
    i32 Y = 0;
    u32 Index = 0;
};

// The first line shown, walking back from the caret line by CaretY, or the stored first line in fixed-top mode unless
// `fromCaret`.
enum class FirstLineFrom : bool { View, Caret };
LineStart FirstShownLine(Engine& engine, FirstLineFrom from);

// Paints each line from `start` whose band meets `clip`, down to the clip's bottom, and the background below the
// document's last line.
void PaintLinesDown(Engine& engine, PaintTarget& target, const RECT& clip, LineStart start);

// The same from the first line shown, which may stand below the view's top.
void PaintView(Engine& engine, PaintTarget& target, const RECT& clip, LineStart start);
