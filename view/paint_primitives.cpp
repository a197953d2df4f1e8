/*
 * Fills parts of a line's band with a brush, XORs a gray pattern over the drag rectangle and draws
 * grayed text. The view keeps the drag rectangle and a flag for whether it is shown. Both must
 * match the screen, since XORing the same rectangle again is what erases it.
 */
#include "view/paint_primitives.h"

#include <algorithm>

#include "base/drawing.h"
#include "base/gdi.h"
#include "view/entry_points.h"
#include "view/view_dc.h"

namespace {

HBRUSH GrayBrush() {
    return static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
}

}  // namespace

void FillBackground(HDC dc, const RECT& rect, const EngineView&, HBRUSH brush) {
    FillRect(dc, &rect, brush);
}

void FillLineRest(HDC dc, const LineBand& band, const EngineView& view, int x, HBRUSH brush) {
    if (x >= band.Clip.right) return;
    FillBackground(dc, {x, band.Top, band.Clip.right, band.Bottom}, view, brush);
}

void FillLineSpan(HDC dc, const LineBand& band, const EngineView& view, int x, HBRUSH brush) {
    // An x left of the band fills nothing and one past it is cut: with the clip at 10 to 200, x
    // 250 fills 10 to 200.
    if (x < band.Clip.left || band.Clip.right <= band.Clip.left) return;
    const RECT span{std::max<LONG>(band.Clip.left, 0), band.Top, std::min<LONG>(x, band.Clip.right), band.Bottom};
    FillBackground(dc, span, view, brush);
}

void InvertRectPattern(HDC dc, const RECT& rect) {
    const GdiSelection brush = SelectInto(dc, GrayBrush());
    PatBlt(dc, rect.left, rect.top, rect.right - rect.left + 1, rect.bottom, PATINVERT);
}

void ViewTrackDragRect(Engine& engine, const RECT* rect) {
    EngineView& view = engine.View;
    const bool shown = view.OptionFlags.Has(OptionFlag::DragRectShown);
    if (!rect && !shown) return;
    const ViewDC dc(engine);
    if (!dc) return;
    // The old outline is erased while DragRect still holds its place.
    if (shown) InvertRectPattern(dc.Get(), view.DragRect);
    view.OptionFlags.Set(OptionFlag::DragRectShown, rect != nullptr);
    if (!rect) return;
    view.DragRect = *rect;
    InvertRectPattern(dc.Get(), view.DragRect);
}

// Rectangles that don't meet leave b inverted, not zeroed: 0 to 10 and 20 to 30 give left 20,
// right 10, which IsRectEmpty counts as empty.
void RectIntersect(const RECT& a, RECT& b) {
    b.left = std::max(a.left, b.left);
    b.top = std::max(a.top, b.top);
    b.right = std::min(a.right, b.right);
    b.bottom = std::min(a.bottom, b.bottom);
}

void DrawGrayText(HDC dc, POINT at, UINT options, const RECT& rect, std::span<const wchar_t> text) {
    // Given no count, the graying would take the context block for a string and measure it.
    if (text.empty()) return;
    // The output function draws relative to the picture's corner, so text at x 105 in a rectangle
    // starting at 100 gets X 5.
    const RECT picture{0, 0, WidthOf(rect), HeightOf(rect)};
    GrayOutputContext context{
        .ReferenceDC = dc,
        .X = static_cast<i16>(at.x - rect.left),
        .Y = static_cast<i16>(at.y - rect.top),
        .Options = static_cast<u16>(options),
        .Clip = &picture,
        .Text = text.data(),
        .Advances = nullptr,
    };
    GrayStringW(dc, GrayBrush(), GrayOutputFunc, reinterpret_cast<LPARAM>(&context), static_cast<int>(text.size()),
                rect.left, rect.top, picture.right, picture.bottom);
}
