// The run painters: each draws one run of a line, from the first character the paint rectangle shows, and answers
// how wide it is on the screen and on the reference device.
#pragma once

#include <windows.h>

#include "core/measure/line_context.h"
#include "view/paint_line.h"
#include "view/paint_primitives.h"

// How a run looks: its screen font, selected into the DC while it is painted, and its colours.
struct RunLook {
    HFONT Font = nullptr;
    int Ascent = 0;  // of the screen font
    int InternalLeading = 0;
    u8 Style = 0;  // CharStyle bits
    COLORREF Text = 0;
    COLORREF Back = 0;
};

// One run as a line paints it. Measurement x positions leave out the scroll offset and the alignment's slack; view x
// positions are where the pixels go.
struct RunSegment {
    const LineContext& Context;
    const LineBand& Band;
    RunRec Run;         // its length less the characters left of the paint rectangle
    u16 RunStart = 0;   // the line index of its first character painted
    PixelPair At;       // its measurement x
    int X = 0;          // its view x
    int ToView = 0;     // view x less measurement x
    bool Last = false;  // the line's last run
};

PixelPair RunPaintDispatch(Engine& engine, PaintTarget& target, const RunSegment& run, const RunLook& look);
PixelPair RunPaintText(Engine& engine, PaintTarget& target, const RunSegment& run, const RunLook& look);
PixelPair RunPaintTab(Engine& engine, PaintTarget& target, const RunSegment& run);
// The run's width on both scales, as its painters measure it.
PixelPair RunSegmentWidth(Engine& engine, const RunSegment& run);

// The top of a run's font standing on the line's baseline.
int RunBaselineTop(const LineRec& line, int top, const RunLook& look);
// The text's top for a run of this look: on the line's baseline, raised or lowered for super- and subscript.
int RunTextTop(const LineRec& line, int top, const RunLook& look);

// The paragraph mark at x: the line-break arrow on a line broken inside its paragraph, else a pilcrow in the look.
void DrawEndMark(Engine& engine, HDC dc, const LineBand& band, const LineRec& line, POINT at, const RunLook& look);
