// The small drawing steps that the painter and other parts of the view share: background fills of a line's parts, XOR
// outlines and the XOR drag rectangle, and grayed text.
#pragma once

#include <windows.h>

#include <span>

#include "base/drawing.h"
#include "core/engine/engine.h"

// Fills the rectangle with the brush. The view's background bitmap is left out: nothing sets one yet.
void FillBackground(HDC dc, const RECT& rect, const EngineView& view, HBRUSH brush);

// The band of a line, and the part of the paint rectangle it spans.
struct LineBand {
    RECT Clip;  // the paint rectangle's horizontal extent, the line's top and bottom
    int Top = 0;
    int Bottom = 0;
};

// From x to the band's right edge.
void FillLineRest(HDC dc, const LineBand& band, const EngineView& view, int x, HBRUSH brush);
// From the band's left edge, never left of 0, to x.
void FillLineSpan(HDC dc, const LineBand& band, const EngineView& view, int x, HBRUSH brush);

// XOR-fills with the gray stock brush: `right` is inclusive and `height` is the fourth value, as the drag rectangle
// keeps them.
void InvertRectPattern(HDC dc, const RECT& rect);

// Shows the drag rectangle at `rect`, moving it from where it was, or hides it for null.
void ViewTrackDragRect(Engine& engine, const RECT* rect);

// b becomes the part of b that lies in a.
void RectIntersect(const RECT& a, RECT& b);

// Grayed text through GrayStringW: `rect` is where the gray picture goes, x and y where the text starts. An empty
// text draws nothing.
void DrawGrayText(HDC dc, POINT at, UINT options, const RECT& rect, std::span<const wchar_t> text);
