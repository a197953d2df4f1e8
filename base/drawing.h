// Flat rectangles, one-pixel lines and whole bitmaps. None of these leaves a change in the device context.
#pragma once

#include <windows.h>

#include "base/gdi.h"

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kEdgeGrey = RGB(127, 127, 127);  // the line under a bar
constexpr COLORREF kWhite = RGB(255, 255, 255);

inline int WidthOf(const RECT& rect) {
    return rect.right - rect.left;
}

inline int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

inline RECT RectAt(POINT corner, SIZE size) {
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

inline void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
    const COLORREF previous = SetDCBrushColor(dc, color);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, previous);
}

// As with LineTo, the pixel at the end is left out.
inline void DrawRow(HDC dc, int y, int left, int end, COLORREF color) {
    FillSolid(dc, {left, y, end, y + 1}, color);
}

inline void DrawColumn(HDC dc, int x, int top, int end, COLORREF color) {
    FillSolid(dc, {x, top, x + 1, end}, color);
}

// An outline whose right and bottom lines lie on `rect.right` and `rect.bottom`, not inside them.
inline void DrawOutline(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    DrawRow(dc, rect.bottom, rect.left, rect.right + 1, bottomRight);
    DrawColumn(dc, rect.right, rect.top, rect.bottom, bottomRight);
    DrawRow(dc, rect.top, rect.left, rect.right, topLeft);
    DrawColumn(dc, rect.left, rect.top, rect.bottom, topLeft);
}

// A one-pixel outline inside `rect`, XOR-drawn with the gray stock brush, so that drawing it twice takes it away.
inline void DrawPatInvertFrame(HDC dc, const RECT& rect) {
    const GdiSelection brush = SelectInto(dc, GetStockObject(GRAY_BRUSH));
    const int width = WidthOf(rect);
    const int height = HeightOf(rect);
    PatBlt(dc, rect.left, rect.top, width, 1, PATINVERT);
    if (height > 1) PatBlt(dc, rect.left, rect.bottom - 1, width, 1, PATINVERT);
    if (height > 2) {
        PatBlt(dc, rect.left, rect.top + 1, 1, height - 2, PATINVERT);
        PatBlt(dc, rect.right - 1, rect.top + 1, 1, height - 2, PATINVERT);
    }
}

// Zero for a null bitmap.
inline SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

inline void DrawBitmap(HDC dc, HBITMAP bitmap, POINT corner, DWORD operation) {
    const UniqueDC memory(CreateCompatibleDC(dc));
    if (const GdiSelection selection = SelectInto(memory.Get(), bitmap)) {
        const SIZE size = BitmapSize(bitmap);
        BitBlt(dc, corner.x, corner.y, size.cx, size.cy, memory.Get(), 0, 0, operation);
    }
}

inline TEXTMETRICW MetricsOf(HDC dc, HFONT font) {
    const GdiSelection selection = SelectInto(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics;
}
