#include "edit/view_report.h"

#include "core/upcalls.h"
#include "include/engine_notifications.h"

bool NotifyHScrolled(Engine& engine, i32 oldOffset) {
    EngineView& view = engine.View;
    if (view.HScrollOffset == oldOffset) return true;
    const i16 delta = static_cast<i16>(oldOffset - view.HScrollOffset);
    NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
    if (EngineGone(engine)) return false;
    ViewSyncHScroll(engine);
    return true;
}
