/*
 * Moves and sizes an object's frame with the mouse. Button down notes the handle and draws the
 * outline, each dragging move erases it, changes FrameRect and draws it again, and button up
 * erases it and has the object resized. What passes between these calls lives in EngineView: hit
 * code, anchor, rectangle and the Dragging flag, which MouseButtonDown sets beforehand. Inversions
 * have to stay paired, or a stray outline remains on the screen.
 */
#include "view/mouse_frame.h"

#include <algorithm>

#include "core/upcalls.h"
#include "view/view_dc.h"

namespace {

bool FrameShown(const EngineView& view) {
    return view.ModeFlags.Has(ModeFlag::FrameShown);
}

// Without a button down this is merely the handle last hovered over, which is why DraggingHandle
// also asks for the Dragging flag.
FrameHit HeldHit(const EngineView& view) {
    return static_cast<FrameHit>(view.FrameHitCode);
}

// A handle drags only after the button went down on it in this window.
bool DraggingHandle(const EngineView& view) {
    return FrameShown(view) && IsFrameHandle(HeldHit(view)) && view.OptionFlags.Has(OptionFlag::Dragging);
}

// The outline drawn twice at the same place is gone again.
void InvertOutline(const Engine& engine) {
    const ViewDC dc(engine);
    if (dc) ObjFrameInvert(dc.Get(), engine.View);
}

// The caret leaves the object, and the frame goes.
void TakeFrameDown(Engine& engine) {
    engine.View.CurRunType = RunType::Text;
    ObjFrameSetCursor(engine.Window, engine.View, true);
}

}  // namespace

// Each edge is held against its opposite: with left at 100 and a handle width of, say, 6, dragging
// the right edge to 50 leaves it at 106. Corners move one edge per axis, so their order does not
// matter.
RECT FrameDragged(RECT frame, FrameHit hit, POINT at, POINT moved) {
    const auto top = [&] { frame.top = std::min<LONG>(at.y, frame.bottom - kFrameHandle); };
    const auto right = [&] { frame.right = std::max<LONG>(at.x, frame.left + kFrameHandle); };
    const auto bottom = [&] { frame.bottom = std::max<LONG>(at.y, frame.top + kFrameHandle); };
    const auto left = [&] { frame.left = std::min<LONG>(at.x, frame.right - kFrameHandle); };
    switch (hit) {
    case FrameHit::TopCentre: top(); break;
    case FrameHit::MiddleRight: right(); break;
    case FrameHit::BottomCentre: bottom(); break;
    case FrameHit::MiddleLeft: left(); break;
    case FrameHit::TopRight: top(), right(); break;
    case FrameHit::BottomRight: bottom(), right(); break;
    case FrameHit::BottomLeft: bottom(), left(); break;
    case FrameHit::TopLeft: top(), left(); break;
    case FrameHit::Centre: OffsetRect(&frame, moved.x, moved.y); break;
    case FrameHit::Outside:
    case FrameHit::Inside: break;
    }
    return frame;
}

bool MouseFrameButtonDown(Engine& engine, POINT point) {
    EngineView& view = engine.View;
    if (!FrameShown(view)) return false;
    if (!ObjFramePtIn(view, point.x, point.y)) {
        TakeFrameDown(engine);
        return false;
    }
    // With no frame to be had the click is still used up, so the caret does not move.
    if (!ObjFrameCompute(engine)) {
        TakeFrameDown(engine);
        if (view.StateFlags.Has(StateFlag::OwnsCaret)) ShowCaret(engine.Window);
        return true;
    }
    const FrameHit hit = ObjFrameHitTest(view, point.x, point.y, view.FrameGrab);
    view.FrameHitCode = static_cast<u16>(hit);
    if (!IsFrameHandle(hit)) return true;
    view.FrameAnchor = point;
    InvertOutline(engine);
    return true;
}

// While a frame is shown the pointer does not select text.
bool MouseFrameMove(Engine& engine, WPARAM keys, POINT point) {
    EngineView& view = engine.View;
    if (!FrameShown(view)) return false;
    if ((keys & (MK_LBUTTON | MK_RBUTTON)) == 0) {
        view.FrameHitCode = static_cast<u16>(ObjFrameHitTest(view, point.x, point.y, view.FrameGrab));
        return true;
    }
    if (!DraggingHandle(view)) return true;
    InvertOutline(engine);
    const POINT at{point.x + view.FrameGrab.x, point.y + view.FrameGrab.y};
    const POINT moved{point.x - view.FrameAnchor.x, point.y - view.FrameAnchor.y};
    view.FrameRect = FrameDragged(view.FrameRect, HeldHit(view), at, moved);
    // FrameRect already holds the step just made, so the next one counts from here. From 10 to 15
    // to 18 the steps are 5 and 3; an anchor left at 10 would add 5 and 8.
    view.FrameAnchor = point;
    InvertOutline(engine);
    return true;
}

void MouseFrameButtonUp(Engine& engine) {
    // Needs the Dragging flag still set, so MouseButtonUp calls this before it releases the drag.
    if (!DraggingHandle(engine.View)) return;
    InvertOutline(engine);
    (void)ObjResizeApply(engine, true);
}
