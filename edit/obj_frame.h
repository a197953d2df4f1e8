// The frame with handles that the view shows around the picture, object or fixed-width field at the caret; dragging
// a handle resizes the object or moves a picture against its base line. The print preview uses the same frame for
// the text area of the page.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "core/units.h"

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

// A handle, as opposed to a place of the frame that takes no drag.
constexpr bool IsFrameHandle(FrameHit hit) {
    return hit != FrameHit::Outside && hit != FrameHit::Inside;
}

// Input fields below this id have no frame.
constexpr u16 kFirstFramedField = 10;

// The side of the square handles of the view's frame, in pixels; no frame is dragged smaller than one handle.
constexpr int kFrameHandle = 6;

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

// The frame that the print preview shows around the text area of its page, in the page window's pixels.
struct PreviewFrame {
    RECT Rect{};
    int HandleSize = kFrameHandle;
    bool Shown = false;
};

// The page and its margins in document units, as the preview's panel shows them.
struct PreviewPage {
    u16 Width = 0;
    u16 Height = 0;
    u16 LeftMargin = 0;
    u16 TopMargin = 0;
    u16 RightMargin = 0;
    u16 BottomMargin = 0;
};

// The text area of the page on the device.
PreviewFrame ObjFrameTrackBegin(const PreviewPage& page, u16 unit, const DeviceScale& scale, int handleSize);
// A dotted outline with the nine handles filled dark gray.
void ObjFrameRubberBand(HDC dc, const PreviewFrame& frame);
// The hit codes of the view's frame, for the preview's handle size; there is no frame of width alone here.
FrameHit ObjFrameTrackHit(const PreviewFrame& frame, POINT point, POINT& offset);
// Marks the frame shown and draws it on the preview window.
void ObjFrameTrack(HWND window, PreviewFrame& frame);
