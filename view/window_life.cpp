#include "view/window_life.h"

#include "base/user.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/engine_classes.h"
#include "view/lifecycle.h"
#include "view/paint_marks.h"

LRESULT EngineOnCreate(HWND window, const CREATESTRUCTW& creation) {
    if (!EngineInstanceCreate(window)) {
        SendCommandToParent(window, WLN_CREATEFAILED);
        return 0;
    }
    const InstanceHold instance(EngineInstanceOf(window));
    if (!instance) return 0;
    EngineChooseHeap(*instance, creation);
    Engine engine = EngineOf(window, *instance);
    MarkBitmapsAcquire();
    ViewGetTabMarkSize(engine);
    ViewGetMarkSize(engine);
    EngineCreate(engine, creation);
    if (!EngineGone(engine)) EngineWindowListAdd(window);
    return 0;
}

LRESULT EngineOnNcDestroy(Engine& engine, EngineInstance& instance) {
    EngineView& view = engine.View;
    if (view.ModeFlags.Has(ModeFlag::FieldNameShown)) {
        view.ModeFlags.Clear(ModeFlag::FieldNameShown);
        NotifyStatusText(engine, {});
    }
    instance.Parent = GetParent(engine.Window);
    instance.ControlId = GetDlgCtrlID(engine.Window);
    instance.Destroyed = true;
    SetWindowLongPtrW(engine.Window, 0, 0);
    EngineWindowListRemove(engine.Window);
    MarkBitmapsRelease();
    return 0;
}
