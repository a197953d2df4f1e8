/*
 * Brings the caret's line and run into memory on request and ends an object edit in place. The
 * lookups go through CaretRunLocate, which keeps nothing it finds: the access itself is the
 * effect. ViewEndPendingEdit clears the pending state first, then renews caret, line height and
 * format before it notifies the parent. A notification may cost the window, so a false result
 * tells the caller to stop.
 */
#include "edit/caret_lookup.h"

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/format/caret_format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// Measures the caret line again and keeps the document's height in step.
void RemeasureCaretLine(Engine& engine) {
    LineRef caret = CaretLineOf(engine);
    if (!caret) return;
    // LineCalcHeight's result is added, so it counts as the change in height: a line growing from
    // 20 to 26 adds 6.
    engine.View.DocHeight += LineCalcHeight(engine, *caret);
}

// After the edit closed, the horizontal scroll that keeping the caret in view needed is shown and reported.
bool ShowHorizontalScroll(Engine& engine, i32 oldOffset) {
    EngineView& view = engine.View;
    // Nothing to show still answers true; false is kept for a window that went.
    if (!view.StateFlags.Has(StateFlag::Redraw) || view.HScrollOffset == oldOffset) return true;
    ViewRepaint(engine, Erase::No);
    // Old minus new: a view scrolled from 0 to 40 reports -40.
    const i16 delta = static_cast<i16>(oldOffset - view.HScrollOffset);
    NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
    if (EngineGone(engine)) return false;
    ViewSyncHScroll(engine);
    return true;
}

}  // namespace

void CaretRunLocate(Engine& engine) {
    const LineRef caret = CaretLineOf(engine);
    if (!caret) return;
    const RunPosition position = LineFindRun(engine, *caret, engine.View.CaretColumn);
    RunAt(engine, position.Run);
}

void CaretRunNotify(Engine& engine) {
    CaretRunLocate(engine);
    ViewFlushNotifications(engine);
}

void ObjEditActivateHook(Engine& engine) {
    CaretRunLocate(engine);
}

void ObjEditScrollHook(Engine& engine) {
    CaretRunLocate(engine);
}

bool ViewEndPendingEdit(Engine& engine) {
    EngineView& view = engine.View;
    if (!view.OptionFlags.Has(OptionFlag::EditPending)) return true;
    view.StateFlags.Set(StateFlag::Busy);
    CaretRunLocate(engine);
    view.OptionFlags.Clear(OptionFlag::EditPending);
    view.StateFlags.Clear(StateFlag::Busy);
    view.PendingEdit = nullptr;
    view.StateFlags.Set({StateFlag::CaretStale, StateFlag::OwnsCaret});
    CaretUpdate(engine);
    CaretXFromColumn(engine);
    RemeasureCaretLine(engine);
    CaretFormatUpdate(engine, CaretCharacter::Ignore, CaretStyle::Keep);
    NotifyParent(engine, WLN_FONTINFOCHANGED);
    if (EngineGone(engine)) return false;
    // Read after the notification, so that only the scroll made by ViewCaretVisible counts.
    const i32 oldOffset = view.HScrollOffset;
    ViewCaretVisible(view);
    if (!ShowHorizontalScroll(engine, oldOffset)) return false;
    SetFocus(engine.Window);
    return true;
}

void CaretLineRelayout(Engine& engine) {
    CaretRunLocate(engine);
    RemeasureCaretLine(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}
