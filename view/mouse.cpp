// The primary button in the text: a click puts the caret under the pointer, Shift+click extends the selection to it,
// and a double click tells the parent what lies under the pointer. Dragging is MouseMove's.
#include "view/mouse.h"

#include "core/engine/selection_mode.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_keys.h"
#include "edit/caret_lookup.h"
#include "edit/field_edit.h"
#include "include/engine_notifications.h"
#include "view/mouse_frame.h"
#include "view/mouse_track.h"
#include "view/repaint.h"
#include "view/scroll_steps.h"

namespace {

// Input fields have ids from 10 on; the run types below them are not fields that a user activates.
constexpr u16 kFirstActivatedField = 10;

bool MayPlaceCaret(const EngineView& view) {
    return !view.OptionFlags.Has(OptionFlag::ReadOnly) || view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
}

bool HasSelection(const EngineView& view) {
    return view.StateFlags.Has(StateFlag::Selection);
}

// A field edited in place keeps the click while the parent refuses its value; an object edit ends now.
bool EndEditsForClick(Engine& engine) {
    if (!FieldEditEnd(engine, false) || EngineGone(engine)) return false;
    return ViewEndPendingEdit(engine) && !EngineGone(engine);
}

// Shift+click extends from the caret, which is first pulled back to its line's end; the first extension anchors the
// selection there.
void StartExtending(Engine& engine) {
    EngineView& view = engine.View;
    if (const LineRef line = CaretLineOf(engine); line && view.CaretColumn > ReachableLength(line)) {
        view.CaretColumn = ReachableLength(line);
        view.CaretX = LineCharToX(engine, line, view.CaretColumn);
    }
    if (HasSelection(view)) return;
    engine.Selection.AnchorLine = engine.Selection.EndLine = view.CaretLine;
    engine.Selection.AnchorColumn = engine.Selection.EndColumn = view.CaretColumn;
    SelectionSetMode(engine, true);
}

// A caret that had to scroll sideways to be seen takes the view with it.
void KeepCaretInView(Engine& engine) {
    if (ViewCaretVisible(engine.View)) return;
    ViewRepaint(engine, Erase::No);
    ViewSyncHScroll(engine);
}

void PlaceCaretAt(Engine& engine, POINT point) {
    CaretSnapshot before = CaretSnapshotTake(engine.View);
    if (!HasSelection(engine.View)) {
        MouseTrackSelect(engine, before, Extend::No, point);
        if (EngineGone(engine)) return;
        SelBlock& head = engine.Selection;
        head.AnchorLine = head.EndLine = engine.View.CaretLine;
        head.AnchorColumn = head.EndColumn = engine.View.CaretColumn;
        KeepCaretInView(engine);
        return;
    }
    const MoveKind kind = MouseTrackSelect(engine, before, Extend::Yes, point);
    if (EngineGone(engine)) return;
    KeepCaretInView(engine);
    if (kind == MoveKind::Step || kind == MoveKind::MouseOnLine) SelRedrawChange(engine, before, kind);
    SelectionEndAtCaret(engine);
}

// An object in place at the caret is brought in and its parent told; the caret stays hidden over it.
void ShowCaretAfterClick(Engine& engine) {
    const EngineView& view = engine.View;
    if (view.CurRunType == RunType::Object && !view.OptionFlags.Has(OptionFlag::EditPending)) {
        UpdateWindow(engine.Window);
        CaretRunNotify(engine);
        return;
    }
    CaretUpdate(engine);
    ShowCaretUnlessFrame(engine);
}

void ReleaseDrag(EngineView& view) {
    view.OptionFlags.Clear(OptionFlag::Dragging);
    ReleaseCapture();
}

// The code that a double click on this run type sends; 0 for plain text, which the parent is told of otherwise.
WORD ActivationCode(RunType type) {
    if (type == RunType::Picture) return WLN_PICTUREACTIVATE;
    if (static_cast<u16>(type) >= kFirstActivatedField) return WLN_FIELDACTIVATE;
    return 0;
}

}  // namespace

void MouseButtonDown(Engine& engine, int x, int y) {
    EngineView& view = engine.View;
    if (view.PreviewWindow || !MayPlaceCaret(view) || view.OptionFlags.Has(OptionFlag::Dragging)) return;
    const POINT point = ViewDPtoLP(engine, {x, y});
    if (!EndEditsForClick(engine)) return;
    SetFocus(engine.Window);
    if (EngineGone(engine)) return;
    SetCapture(engine.Window);
    view.OptionFlags.Set(OptionFlag::Dragging);
    view.OptionFlags.Clear(OptionFlag::DoubleClick);
    if (MouseFrameButtonDown(engine, point) || EngineGone(engine)) return;
    if (GetKeyState(VK_SHIFT) < 0) {
        StartExtending(engine);
    } else {
        SelectionEndRepaint(engine);
    }
    PlaceCaretAt(engine, point);
    if (EngineGone(engine)) return;
    ShowCaretAfterClick(engine);
    if (EngineGone(engine)) return;
    StatusShowPosition(engine);
    if (!EngineGone(engine)) ViewSyncVScroll(engine);
}

void MouseButtonUp(Engine& engine) {
    MouseFrameButtonUp(engine);
    if (EngineGone(engine)) return;
    EngineView& view = engine.View;
    view.OptionFlags.Clear(OptionFlag::DoubleClick);
    ReleaseDrag(view);
    if (HasSelection(view) && engine.Selection.Anchor() == engine.Selection.End()) SelectionSetMode(engine, false);
    view.OptionFlags.Set(OptionFlag::StatusPending);
    ViewFlushNotifications(engine);
}

void MouseDoubleClick(Engine& engine, int x, int y) {
    EngineView& view = engine.View;
    view.OptionFlags.Set(OptionFlag::DoubleClick);
    const POINT point = ViewDPtoLP(engine, {x, y});
    const bool editing = view.StateFlags.Has(StateFlag::Locked) || view.OptionFlags.Has(OptionFlag::EditPending);
    if (!editing) {
        if (view.CurRunType == RunType::Object) {
            ObjEditActivateHook(engine);
        } else if (const WORD code = ActivationCode(view.CurRunType)) {
            NotifyParent(engine, code);
        } else if (point.x >= 0 && point.y >= 0) {
            NotifyParent(engine, WLN_TEXTDBLCLK);
        }
    }
    if (!EngineGone(engine) && view.OptionFlags.Has(OptionFlag::Dragging)) ReleaseDrag(view);
}
