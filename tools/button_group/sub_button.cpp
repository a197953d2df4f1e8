/*
 * Draws one sub-button in three layers: contents, frame and, for the focused one, the focus marks.
 * Text and image are placed by the same steps: measure, find the corner from the alignment, and
 * shift when the button is on. The focus rectangle reuses the text's placement, so the two stay
 * together. ExtentOf has to grow with anything drawn further out, since invalidation relies on it.
 */
#include "tools/button_group/sub_button.h"

#include "base/drawing.h"

namespace {

constexpr int kInset = 3;         // from the cell's edge to a text or image aligned with it
constexpr int kPressedShift = 2;  // to the right and down

RECT Inset(RECT rect, int distance) {
    // A negative distance enlarges the rectangle, which the focus frame and ExtentOf use.
    InflateRect(&rect, -distance, -distance);
    return rect;
}

RECT ShiftedWhenOn(const Button3Item& item, RECT rect) {
    if (item.On) OffsetRect(&rect, kPressedShift, kPressedShift);
    return rect;
}

UINT WrappingOf(const Button3Item& item) {
    return item.TextAlignment.Has(BGA_SINGLELINE) ? 0 : DT_WORDBREAK;
}

// A text goes to the bottom right unless told otherwise.
POINT TextCorner(const RECT& cell, Flags<ButtonAlignment> alignment, SIZE size) {
    POINT corner{cell.right - kInset - size.cx, cell.bottom - kInset - size.cy};
    // Right wins over left and bottom over top when both are given; centring, tested last, wins
    // over either. In a cell of 60 by 20 at the origin, a text of 30 by 10 starts at 27, 7, or
    // centred at 15, 5.
    if (alignment.Has(BGA_LEFT) && !alignment.Has(BGA_RIGHT)) corner.x = cell.left + kInset;
    if (alignment.Has(BGA_TOP) && !alignment.Has(BGA_BOTTOM)) corner.y = cell.top + kInset;
    if (alignment.Has(BGA_HCENTER)) corner.x = cell.left + (WidthOf(cell) - size.cx) / 2;
    if (alignment.Has(BGA_VCENTER)) corner.y = cell.top + (HeightOf(cell) - size.cy) / 2;
    return corner;
}

// An image goes to the top left unless told otherwise.
POINT ImageCorner(const RECT& cell, Flags<ButtonAlignment> alignment, SIZE size) {
    POINT corner{cell.left + kInset, cell.top + kInset};
    if (alignment.Has(BGA_RIGHT)) corner.x = cell.right - kInset - size.cx;
    if (alignment.Has(BGA_BOTTOM)) corner.y = cell.bottom - kInset - size.cy;
    if (alignment.Has(BGA_HCENTER)) corner.x = cell.left + WidthOf(cell) / 2 - size.cx / 2;
    // One pixel below the middle: an image 16 high in a cell 20 high starts 3 below the top.
    if (alignment.Has(BGA_VCENTER)) corner.y = cell.top + HeightOf(cell) / 2 - size.cy / 2 + 1;
    return corner;
}

RECT TextRect(HDC dc, const Button3Item& item) {
    // Half the cell's width is where a text wraps. DrawTextW then replaces the rectangle with the
    // real size, and since it starts at zero, right and bottom are width and height.
    RECT measured{0, 0, WidthOf(item.Cell) / 2, HeightOf(item.Cell) / 2};
    DrawTextW(dc, item.Text.get(), -1, &measured, DT_CALCRECT | WrappingOf(item));
    const SIZE size{measured.right, measured.bottom};
    RECT rect = RectAt(TextCorner(item.Cell, item.TextAlignment, size), size);
    // A text too large for the cell is cut to it before the shift, so the pressed text still
    // moves.
    IntersectRect(&rect, &rect, &item.Cell);
    return ShiftedWhenOn(item, rect);
}

RECT ImageRect(const Button3Item& item, HBITMAP image) {
    const SIZE size = BitmapSize(image);
    return ShiftedWhenOn(item, RectAt(ImageCorner(item.Cell, item.ImageAlignment, size), size));
}

HBITMAP ShownImage(const Button3Item& item) {
    // A disabled button without an image for that state shows none.
    return item.Enabled ? item.Image : item.DisabledImage;
}

void DrawContents(HDC dc, const Button3Item& item) {
    const SavedDC saved = SaveState(dc);
    // Keeps a shifted or oversized text or image inside the cell, as DT_NOCLIP leaves that to the
    // context. The clip leaves out the right and bottom lines, so the frame has to be drawn
    // outside this function.
    IntersectClipRect(dc, item.Cell.left, item.Cell.top, item.Cell.right, item.Cell.bottom);
    FillSolid(dc, item.Cell, GetBkColor(dc));
    if (item.Text) {
        RECT rect = TextRect(dc, item);
        const COLORREF previous = SetTextColor(dc, item.Enabled ? kBlack : kGrey);
        DrawTextW(dc, item.Text.get(), -1, &rect, DT_CENTER | DT_NOCLIP | WrappingOf(item));
        SetTextColor(dc, previous);
    }
    if (const HBITMAP image = ShownImage(item)) {
        const RECT rect = ImageRect(item, image);
        DrawBitmap(dc, image, {rect.left, rect.top}, SRCCOPY);
    }
}

void DrawFrame(HDC dc, const Button3Item& item, Flags<ButtonGroupFlag> flags) {
    DrawOutline(dc, item.Cell, kBlack, kBlack);
    const RECT inner = Inset(item.Cell, 1);
    if (item.On) {
        // Grey along the left and top only makes the button look sunk; the raised look below needs
        // all four sides.
        DrawColumn(dc, inner.left, inner.top, item.Cell.bottom, kGrey);
        DrawRow(dc, inner.top, inner.left, item.Cell.right, kGrey);
        return;
    }
    DrawOutline(dc, inner, kWhite, kGrey);
    if (flags.Has(BGF_DEEPBEVEL)) DrawOutline(dc, Inset(inner, 1), kWhite, kGrey);
}

RECT FocusRect(HDC dc, const Button3Item& item) {
    // With neither text nor image the rectangle is empty.
    if (!item.Text) return ShownImage(item) ? ImageRect(item, item.Image) : RECT{};
    const RECT text = TextRect(dc, item);
    // As far left of the text as right of it, or the dotted line crosses a first glyph that starts at the edge.
    return {text.left - 1, text.top, text.right + 1, text.bottom + 1};
}

}  // namespace

void DrawSubButton(HDC dc, const Button3Item& item, Flags<ButtonGroupFlag> flags) {
    if (IsRectEmpty(&item.Cell)) return;
    // The contents fill the whole cell, so the frame must come second or lose its left and top
    // lines.
    DrawContents(dc, item);
    DrawFrame(dc, item, flags);
}

void DrawSubButtonFocus(HDC dc, const Button3Item& item, Flags<ButtonGroupFlag> flags) {
    if (!flags.Has(BGF_NOFOCUSRECT)) {
        const RECT rect = FocusRect(dc, item);
        // DrawFocusRect inverts the pixels, so a second call with the same rectangle would remove
        // it.
        DrawFocusRect(dc, &rect);
    }
    if (flags.Has(BGF_FOCUSFRAME) && item.Enabled) DrawOutline(dc, Inset(item.Cell, -1), kBlack, kBlack);
}

RECT ExtentOf(const Button3Item& item) {
    const RECT frame = Inset(item.Cell, -1);
    // The outline lies on the right coordinate itself, while an invalidated rectangle ends before
    // it. For a cell ending at 50 the focus frame is drawn at 51, and the extent ends at 53.
    return {frame.left, frame.top, frame.right + kPressedShift, frame.bottom + kPressedShift};
}
