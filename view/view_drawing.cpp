/*
 * Inverts rectangles and draws raised or sunken frames on a DC that the caller supplies, and keeps
 * no state between calls.
 */
#include "view/view_drawing.h"

#include <algorithm>

#include "base/gdi.h"

void InvertRectClamped(HDC dc, RECT rect) {
    rect.left = std::max<LONG>(rect.left, 0);
    rect.top = std::max<LONG>(rect.top, 0);
    if (!IsRectEmpty(&rect)) InvertRect(dc, &rect);
}

void DrawFrame3D(HDC dc, const RECT& rect, HPEN highlight, HPEN shadow) {
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    {
        const GdiSelection pen = SelectInto(dc, highlight);
        MoveToEx(dc, rect.left, bottom, nullptr);
        LineTo(dc, rect.left, rect.top);
        LineTo(dc, right, rect.top);
    }
    // Goes on from the top right corner, where the highlight lines left the current position, so
    // the highlight half must come first.
    const GdiSelection pen = SelectInto(dc, shadow);
    LineTo(dc, right, bottom);
    // LineTo leaves out its end point: with left at 10 the line runs to 9 so that pixel 10 is
    // drawn.
    LineTo(dc, rect.left - 1, bottom);
}
