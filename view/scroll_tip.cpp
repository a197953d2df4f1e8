/*
 * Draws a small percentage box straight onto the window and repairs the window from a saved copy
 * of the column beneath it. ScrollTipPlace sets the geometry, ScrollTipCreate saves the column and
 * prepares the box, and each later move is a ScrollTipPlace followed by ScrollTipUpdate, until
 * ScrollTipDestroy copies the column back. All state lives in the ScrollBox, where holding the Box
 * bitmap is what counts as shown. The saved column starts at the client area's top, so a logical y
 * lies in it at y plus the viewport origin.
 */
#include "view/scroll_tip.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <iterator>

#include "view/view_dc.h"
#include "view/view_drawing.h"

namespace {

constexpr int kPercent = 100;
constexpr int kInnerFrame = 1;  // the two raised frames lie this far and one pixel more inside the outline
// The outline takes pixel 0 and the raised frames 1 and 2, so refilling from 3 leaves the border
// intact.
constexpr int kFilledInset = 3;

// A bitmap selected into a memory context made for it.
class Canvas {
public:
    Canvas(HDC like, HBITMAP bitmap) : dc_(CreateCompatibleDC(like)), selected_(SelectInto(dc_.Get(), bitmap)) {}
    HDC Get() const { return dc_.Get(); }

private:
    // Declared before the selection, so it is created first and destroyed last; the bitmap is thus
    // deselected while the DC still exists.
    UniqueDC dc_;
    GdiSelection selected_;
};

int ViewportY(HDC dc) {
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    return origin.y;
}

int StripHeight(const Engine& engine, HDC dc) {
    // With a text bottom of 300 and an origin of 20 the column is 320 rows high.
    return engine.View.TextRect.bottom + ViewportY(dc);
}

HBRUSH FaceBrush() {
    // The system owns this brush, so it is not wrapped for deletion.
    return GetSysColorBrush(COLOR_BTNFACE);
}

void DrawOutline(HDC dc, const ScrollBox& tip) {
    const UniquePen shadow(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    const auto highlight = static_cast<HPEN>(GetStockObject(WHITE_PEN));
    {
        const GdiSelection pen = SelectInto(dc, GetStockObject(BLACK_PEN));
        const GdiSelection brush = SelectInto(dc, FaceBrush());
        Rectangle(dc, 0, 0, tip.Width, tip.Height);
    }
    for (int inset = kInnerFrame; inset <= kInnerFrame + 1; ++inset) {
        DrawFrame3D(dc, {inset, inset, tip.Width - inset, tip.Height - inset}, highlight, shadow.Get());
    }
}

void DrawPercent(HDC dc, const ScrollBox& tip, unsigned percent) {
    const RECT inside{kFilledInset, kFilledInset, tip.Width - kFilledInset, tip.Height - kFilledInset};
    // Wipes the previous number, which would otherwise show through a shorter one.
    FillRect(dc, &inside, FaceBrush());
    const GdiSelection font = SelectInto(dc, GetStockObject(DEFAULT_GUI_FONT));
    wchar_t text[16];
    // swprintf answers a negative number on failure, which becomes an empty text here.
    const int length = std::max(std::swprintf(text, std::size(text), L"%u %%", percent), 0);
    SIZE digit{};
    GetTextExtentPoint32W(dc, L"0", 1, &digit);
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // TA_CENTER centres the text sideways only; the height is centred by hand from a digit's
    // height, so a box 50 high with digits of 14 starts the text at 18.
    ExtTextOutW(dc, tip.Width / 2, tip.Height / 2 - digit.cy / 2, ETO_CLIPPED, &inside, text, static_cast<UINT>(length),
                nullptr);
}

// The band of the window that the box covered at its previous top and no longer covers.
void RestoreUncovered(HDC dc, const ScrollBox& tip) {
    const int moved = tip.Top - tip.PreviousTop;
    if (moved == 0) return;
    // For a box 30 high last drawn at 40, a move to 50 restores rows 40 to 49, and a move to 25
    // restores 55 to 69. A jump beyond its own height restores all 30 rows.
    const int height = std::min(std::abs(moved), static_cast<int>(tip.Height));
    const int top = moved > 0 ? tip.PreviousTop : tip.PreviousTop + tip.Height - height;
    const Canvas strip(dc, tip.Strip.Get());
    BitBlt(dc, tip.Left, top, tip.Width, height, strip.Get(), 0, top + ViewportY(dc), SRCCOPY);
}

}  // namespace

void ScrollTipPlace(const Engine& engine, ScrollBox& tip, int thumb) {
    const EngineView& view = engine.View;
    tip.Width = static_cast<i16>(GetSystemMetrics(SM_CXHTHUMB) + 2 * GetSystemMetrics(SM_CXHSCROLL));
    tip.Height = static_cast<i16>(GetSystemMetrics(SM_CYVTHUMB) + 2 * GetSystemMetrics(SM_CYVSCROLL));
    tip.Left = static_cast<i16>(view.TextRect.right - tip.Width);
    const ViewDC dc(engine);
    const int origin = dc ? ViewportY(dc.Get()) : 0;
    const int travel = view.TextRect.bottom - 2 * GetSystemMetrics(SM_CYVSCROLL) - GetSystemMetrics(SM_CYVTHUMB);
    // Thumb 0 gives minus the origin, the client area's top, and thumb 100 gives the full travel,
    // where the box's lower edge meets the text's bottom. With travel 249, origin 20 and thumb 50,
    // 269 * 50 / 100 - 20 is 114.
    tip.Top = static_cast<i16>((travel + origin) * thumb / kPercent - origin);
}

void ScrollTipCreate(const Engine& engine, ScrollBox& tip) {
    const ViewDC dc(engine);
    if (!dc || tip.Width <= 0 || tip.Height <= 0) return;
    const int stripHeight = StripHeight(engine, dc.Get());
    tip.Box.Reset(CreateCompatibleBitmap(dc.Get(), tip.Width, tip.Height));
    tip.Strip.Reset(stripHeight > 0 ? CreateCompatibleBitmap(dc.Get(), tip.Width, stripHeight) : nullptr);
    // Both bitmaps or neither: Shown looks at Box alone, and a box without its strip could not
    // give the pixels back.
    if (!tip.Box || !tip.Strip) {
        tip.Box.Reset();
        tip.Strip.Reset();
        return;
    }
    const Canvas strip(dc.Get(), tip.Strip.Get());
    // Has to be copied before the box is first drawn, or the box itself would be kept as window
    // content.
    BitBlt(strip.Get(), 0, 0, tip.Width, stripHeight, dc.Get(), tip.Left, -ViewportY(dc.Get()), SRCCOPY);
    const Canvas box(dc.Get(), tip.Box.Get());
    DrawOutline(box.Get(), tip);
    // Makes the first update find no movement and so restore nothing.
    tip.PreviousTop = tip.Top;
}

void ScrollTipUpdate(const Engine& engine, ScrollBox& tip, unsigned percent) {
    const ViewDC dc(engine);
    if (!dc || !tip.Shown()) return;
    // Runs while PreviousTop still holds the old place. Only the band left behind is restored, so
    // the part that stays covered does not flash.
    RestoreUncovered(dc.Get(), tip);
    tip.PreviousTop = tip.Top;
    const Canvas box(dc.Get(), tip.Box.Get());
    DrawPercent(box.Get(), tip, percent);
    BitBlt(dc.Get(), tip.Left, tip.Top, tip.Width, tip.Height, box.Get(), 0, 0, SRCCOPY);
}

void ScrollTipDestroy(const Engine& engine, ScrollBox& tip) {
    if (!tip.Shown()) return;
    // Goes first, so the box counts as gone even when no DC can be had; the strip is still needed
    // for the copy below.
    tip.Box.Reset();
    const ViewDC dc(engine);
    if (dc) {
        const Canvas strip(dc.Get(), tip.Strip.Get());
        const int origin = ViewportY(dc.Get());
        BitBlt(dc.Get(), tip.Left, -origin, tip.Width, StripHeight(engine, dc.Get()), strip.Get(), 0, 0, SRCCOPY);
    }
    // The canvas above has ended by now, since a bitmap still selected into a DC cannot be
    // deleted.
    tip.Strip.Reset();
}
