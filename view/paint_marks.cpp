/*
 * Draws page-break rows and mark bitmaps into a view's lines, blending them so that only their
 * dark pixels show. The two mark bitmaps are shared through a holder count: the first acquire
 * loads them, the last release deletes them, and their sizes have to be read in between. The dot
 * and dash rows belong to a view instead; page-break drawing makes them on first use, as wide as
 * the text area, so a new width calls for deleting them.
 */
#include "view/paint_marks.h"

#include <algorithm>

#include "base/drawing.h"
#include "base/gdi.h"
#include "base/module.h"
#include "resources/engine_ids.h"

namespace {

struct MarkBitmaps {
    int Holders = 0;
    HBITMAP Tab = nullptr;
    HBITMAP Break = nullptr;
};

MarkBitmaps marks;

HBITMAP LoadMark(int id) {
    return LoadBitmapW(ThisModule(), MAKEINTRESOURCEW(id));
}

void DeleteBitmap(HBITMAP& bitmap) {
    if (bitmap) DeleteObject(bitmap);
    bitmap = nullptr;
}

// A white row as wide as the text area, with black cells of `cell` pixels every `step` pixels from x 0.
HBITMAP MakePattern(HDC dc, const EngineView& view, int cell, int step) {
    const int width = std::max<int>(view.TextRect.right, 1);
    UniqueBitmap bitmap(CreateCompatibleBitmap(dc, width, 1));
    const UniqueDC memory(CreateCompatibleDC(dc));
    if (!bitmap || !memory) return nullptr;
    const GdiSelection selection = SelectInto(memory.Get(), bitmap.Get());
    PatBlt(memory.Get(), 0, 0, width, 1, WHITENESS);
    // With a cell of 2 and a step of 4, a width of 10 gets black pixels at 0, 1, 4, 5, 8 and 9.
    for (int x = 0; x < width; x += step) PatBlt(memory.Get(), x, 0, cell, 1, BLACKNESS);
    return bitmap.Release();
}

SIZE StoredSize(HBITMAP bitmap) {
    const SIZE size = BitmapSize(bitmap);
    // The view keeps a byte for each.
    return {std::clamp<LONG>(size.cx, 0, 255), std::clamp<LONG>(size.cy, 0, 255)};
}

}  // namespace

void MarkBitmapsAcquire() {
    if (marks.Holders++ > 0) return;
    marks.Tab = LoadMark(IDB_TAB_MARK);
    marks.Break = LoadMark(IDB_LINE_BREAK_MARK);
}

// A release without a holder is ignored, so the count does not fall below 0.
void MarkBitmapsRelease() {
    if (marks.Holders <= 0 || --marks.Holders > 0) return;
    DeleteBitmap(marks.Tab);
    DeleteBitmap(marks.Break);
}

HBITMAP TabMarkBitmap() {
    return marks.Tab;
}

HBITMAP BreakMarkBitmap() {
    return marks.Break;
}

void ViewGetTabMarkSize(Engine& engine) {
    engine.View.TabMarkSize = StoredSize(marks.Tab);
}

void ViewGetMarkSize(Engine& engine) {
    engine.View.BreakMarkSize = StoredSize(marks.Break);
}

void ViewMakeDotBitmap(HDC dc, EngineView& view) {
    DeleteBitmap(view.DotBitmap);
    view.DotBitmap = MakePattern(dc, view, 1, 2);
}

void ViewMakeDashBitmap(HDC dc, EngineView& view) {
    DeleteBitmap(view.DashBitmap);
    view.DashBitmap = MakePattern(dc, view, 2, 4);
}

void ViewDeletePatternBitmaps(EngineView& view) {
    DeleteBitmap(view.DotBitmap);
    DeleteBitmap(view.DashBitmap);
}

void BlitMark(HDC dc, HBITMAP bitmap, POINT at, SIZE size, int source) {
    const UniqueDC memory(CreateCompatibleDC(dc));
    if (!bitmap || !memory) return;
    const GdiSelection selection = SelectInto(memory.Get(), bitmap);
    // For a monochrome bitmap these colours turn 0 bits black and 1 bits white, and SRCAND then
    // leaves the picture unchanged under the white ones.
    const COLORREF text = SetTextColor(dc, kBlack);
    const COLORREF back = SetBkColor(dc, kWhite);
    BitBlt(dc, at.x, at.y, size.cx, size.cy, memory.Get(), source, 0, SRCAND);
    SetBkColor(dc, back);
    SetTextColor(dc, text);
}

void DrawPageBreakLine(HDC dc, const LineBand& band, EngineView& view, const LineRec& line) {
    const bool manual = line.Has(LineFlag::ManualPageBreak);
    HBITMAP& pattern = manual ? view.DotBitmap : view.DashBitmap;
    if (!pattern) {
        if (manual) {
            ViewMakeDotBitmap(dc, view);
        } else {
            ViewMakeDashBitmap(dc, view);
        }
    }
    const int left = std::max<int>(band.Clip.left, 0);
    const int width = band.Clip.right - left;
    if (width <= 0) return;
    // The source starts at the same x, so a part repainted from x 5 joins the pattern already
    // drawn; the row is the last one inside the band.
    BlitMark(dc, pattern, {left, band.Bottom - 1}, {width, 1}, left);
}

void DrawMarkBitmap(HDC dc, const LineBand& band, const EngineView& view, int x) {
    const SIZE size = view.BreakMarkSize;
    // A mark 7 high in a band from 100 to 121 starts at 100 + 10 - 3 = 107.
    const int y = band.Top + (band.Bottom - band.Top) / 2 - size.cy / 2;
    BlitMark(dc, BreakMarkBitmap(), {x, y}, size, 0);
}
