// The display marks: the tab arrow and the line-break arrow, which the process loads once and every engine window
// blits, and the dotted and dashed rows under lines with page breaks, which each window makes as wide as its text.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "view/paint_primitives.h"

// The two mark bitmaps of the process: loaded when the first engine window is made, freed after the last is gone.
void MarkBitmapsAcquire();
void MarkBitmapsRelease();
// Null when the bitmap could not be loaded, or no engine window holds them.
HBITMAP TabMarkBitmap();
HBITMAP BreakMarkBitmap();

// Keep the bitmaps' sizes in the view, as its marks are blitted with them.
void ViewGetTabMarkSize(Engine& engine);
void ViewGetMarkSize(Engine& engine);

// The row patterns: every second pixel black from x 0, or two black pixels in every four.
void ViewMakeDotBitmap(HDC dc, EngineView& view);
void ViewMakeDashBitmap(HDC dc, EngineView& view);
// A resize makes the patterns anew when next needed.
void ViewDeletePatternBitmaps(EngineView& view);

// The page-break row on the band's bottom pixel row: dotted for a manual break, dashed for an automatic one.
void DrawPageBreakLine(HDC dc, const LineBand& band, EngineView& view, const LineRec& line);

// The line-break mark at x, centred in the band.
void DrawMarkBitmap(HDC dc, const LineBand& band, const EngineView& view, int x);

// A bitmap ANDed onto the DC with black as the text colour, from `source` x of the bitmap on.
void BlitMark(HDC dc, HBITMAP bitmap, POINT at, SIZE size, int source);
