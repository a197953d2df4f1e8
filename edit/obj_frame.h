// The frame with handles that the view shows around the picture, object or fixed-width field at the caret; dragging
// a handle resizes the object or moves a picture against its base line. The print preview uses the same frame for
// the text area of the page.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// What lies under a point of the frame.
enum class FrameHit : u16 {
    Outside = 0,
    TopCentre = 1,
    MiddleRight = 2,
    BottomCentre = 3,
    MiddleLeft = 4,
    TopRight = 5,
    BottomRight = 6,
    BottomLeft = 7,
    TopLeft = 8,
    Centre = 9,
    Inside = 10,
};

// Computes and draws the frame for the object at the caret; false when it has none.
[[nodiscard]] bool ObjFrameShow(Engine& engine);
// Puts back the class cursor (`restore`) or the arrow, and takes away a shown frame.
void ObjFrameSetCursor(HWND window, EngineView& view, bool restore);
[[nodiscard]] bool ObjFrameCompute(Engine& engine);
void ObjFrameDraw(HDC dc, const EngineView& view);
void ObjFrameInvert(HDC dc, const EngineView& view);
FrameHit ObjFrameHitTest(const EngineView& view, int x, int y, POINT& offset);
bool ObjFramePtIn(const EngineView& view, int x, int y);
// Applies the dragged frame rectangle to the object at the caret.
[[nodiscard]] bool ObjResizeApply(Engine& engine, bool repaint);
