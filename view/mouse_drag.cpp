// Drag selection: while the primary button is held after a click in the text, a modal loop follows the pointer with
// the selection's end. The loop takes only this window's mouse messages and does not wait between them, so a pointer
// held beyond an edge of the text area scrolls the view a line per pass.
#include <algorithm>

#include "base/user.h"
#include "core/engine/selection_mode.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "include/engine_notifications.h"
#include "view/mouse.h"
#include "view/mouse_frame.h"
#include "view/mouse_track.h"
#include "view/repaint.h"

namespace {

bool MayPlaceCaret(const EngineView& view) {
    return !view.OptionFlags.Has(OptionFlag::ReadOnly) || view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
}

// The physical button that acts as the primary one.
bool PrimaryButtonDown() {
    const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return GetAsyncKeyState(button) < 0;
}

bool MayDrag(const EngineView& view) {
    const bool editing = view.StateFlags.Has(StateFlag::Locked) || view.OptionFlags.Has(OptionFlag::EditPending);
    return !editing && !view.OptionFlags.Has(OptionFlag::DoubleClick) && view.OptionFlags.Has(OptionFlag::Dragging);
}

bool SelectionEmpty(const Engine& engine) {
    return engine.Selection.Anchor() == engine.Selection.End();
}

// The snapshot of a pass: a caret beyond its line's end counts from the end, and an empty selection is pulled back
// there with it.
CaretSnapshot PassSnapshot(Engine& engine) {
    EngineView& view = engine.View;
    CaretSnapshot before{view.CaretColumn, view.CaretX, view.CaretLine, view.CaretY, view.HScrollOffset};
    const LineRef line = CaretLineOf(engine);
    if (!line) return before;
    const u16 reachable = ReachableLength(line);
    before.X = std::min(view.CaretX, LineCharToX(engine, line, reachable));
    if (SelectionEmpty(engine) && view.CaretColumn > reachable) {
        view.CaretColumn = engine.Selection.AnchorColumn = engine.Selection.EndColumn = reachable;
        before.Column = reachable;
    }
    return before;
}

void ShowClassCursor(const Engine& engine) {
    SetCursor(reinterpret_cast<HCURSOR>(GetClassLongPtrW(engine.Window, GCLP_HCURSOR)));
}

struct DragState {
    POINT Point{};      // logical units
    bool Moved = true;  // a mouse move came since the last pass
    bool Done = false;
    MSG ButtonUp{};  // the message that ended the drag, for the parent
};

// One tracking step with the last point.
void TrackPass(Engine& engine, DragState& drag) {
    EngineView& view = engine.View;
    SelectionSetMode(engine, true);
    CaretSnapshot before = PassSnapshot(engine);
    const u32 line = view.CaretLine;
    const i32 offset = view.HScrollOffset;
    const i32 caretX = view.CaretX;
    ShowClassCursor(engine);
    const MoveKind kind = MouseTrackSelect(engine, before, Extend::Yes, drag.Point);
    if (EngineGone(engine)) return;
    const bool moved = drag.Moved || view.HScrollOffset != offset || view.CaretX != caretX;
    if (moved && kind >= MoveKind::Step) SelRedrawChange(engine, before, kind);
    SelectionEndAtCaret(engine);
    CaretUpdate(engine);
    StatusShowPosition(engine);
    if (!EngineGone(engine) && view.CaretLine != line) ViewSyncVScroll(engine);
}

// The drag ends with the button's release, and also when the window lost the capture or went, or when the button is
// up with no message about it waiting, as after a release that another window took.
bool DragLost(const Engine& engine) {
    return EngineGone(engine) || GetCapture() != engine.Window;
}

void TakeMouseMessage(Engine& engine, DragState& drag) {
    MSG message{};
    if (!PeekMessageW(&message, engine.Window, WM_MOUSEMOVE, WM_MBUTTONDBLCLK, PM_REMOVE)) {
        drag.Moved = false;
        drag.Done = DragLost(engine) || !PrimaryButtonDown();
        return;
    }
    if (message.message != WM_MOUSEMOVE) {
        drag.Moved = false;
        if (message.message == WM_LBUTTONUP) {
            drag.ButtonUp = message;
            drag.Done = true;
        }
        return;
    }
    drag.Moved = true;
    drag.Point = ViewDPtoLP(engine, MousePoint(message.lParam));
    NotifyParent(engine, WLN_MOUSEMOVE, {static_cast<LPARAM>(message.wParam), message.lParam});
    drag.Done = DragLost(engine);
}

void DragLoop(Engine& engine, POINT point) {
    EngineView& view = engine.View;
    view.StateFlags.Set(StateFlag::NotifyHeld);
    DragState drag{.Point = point};
    while (!drag.Done) {
        TrackPass(engine, drag);
        if (EngineGone(engine)) return;
        TakeMouseMessage(engine, drag);
    }
    if (EngineGone(engine)) return;
    if (SelectionEmpty(engine)) SelectionSetMode(engine, false);
    NotifyParent(engine, WLN_LBUTTONUP, {static_cast<LPARAM>(drag.ButtonUp.wParam), drag.ButtonUp.lParam});
    if (EngineGone(engine)) return;
    ReleaseCapture();
    view.OptionFlags.Clear(OptionFlag::Dragging);
    ViewFlushNotifications(engine);
}

}  // namespace

void MouseMove(Engine& engine, WPARAM keys, int x, int y) {
    const EngineView& view = engine.View;
    if (!MayPlaceCaret(view)) return;
    const POINT point = ViewDPtoLP(engine, {x, y});
    if (MouseFrameMove(engine, keys, point)) return;
    if (MayDrag(view) && PrimaryButtonDown()) DragLoop(engine, point);
}
