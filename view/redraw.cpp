// Switching redraw off and on again. While it is off the notifications are held; switching it on puts the view in step
// with the caret and sends what was held.
#include "core/document/line_walks.h"
#include "core/engine/engine.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// The caret may stand nearer the document's start than its y says: it moves up to where the lines above it end.
void FitCaretY(Engine& engine) {
    EngineView& view = engine.View;
    const PixelWalk walk = LineWalkPixels(engine, -static_cast<i32>(view.CaretY), StopTest::Ignore);
    if (walk.Overshoot >= 0) return;
    view.CaretY = static_cast<u16>(view.CaretY + walk.Overshoot);
    view.TopLineTop -= walk.Overshoot;
}

}  // namespace

void ViewSetRedraw(Engine& engine, bool on) {
    EngineView& view = engine.View;
    if (!on) {
        view.SavedHScroll = view.HScrollOffset;
        view.StateFlags.Clear(StateFlag::Redraw);
        view.StateFlags.Set(StateFlag::NotifyHeld);
        return;
    }
    view.StateFlags.Set(StateFlag::Redraw);
    FitCaretY(engine);
    ViewRepaint(engine, Erase::No);
    ViewFlushNotifications(engine);
    if (EngineGone(engine)) return;
    StatusShowPosition(engine);
    if (view.SavedHScroll != view.HScrollOffset) {
        const i16 delta = static_cast<i16>(view.SavedHScroll - view.HScrollOffset);
        NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
        if (EngineGone(engine)) return;
        ViewSyncHScroll(engine);
    }
    ViewSyncVScroll(engine);
}
