#include "view/window_life.h"

#include <optional>

#include "base/user.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"
#include "view/engine_classes.h"
#include "view/engine_palette.h"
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
    EnginePaletteAcquire();
    ViewGetTabMarkSize(engine);
    ViewGetMarkSize(engine);
    EngineCreate(engine, creation);
    if (!EngineGone(engine)) EngineWindowListAdd(window);
    return 0;
}

namespace {

// The window lets go of its instance, which the outermost message in progress then frees.
void LetGoOfInstance(Engine& engine, EngineInstance& instance) {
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
    EnginePaletteRelease();
}

}  // namespace

LRESULT EngineOnNcDestroy(HWND window, WPARAM wParam, LPARAM lParam) {
    // Declared before the hold, so that the cursor comes back only after the release that ends the hold.
    std::optional<WaitCursor> wait;
    const InstanceHold instance(EngineInstanceOf(window));
    if (!instance) return EngineAnswerWithoutDocument(window, WM_NCDESTROY, wParam, lParam);
    Engine engine = EngineOf(window, *instance);
    // The hourglass while the document is freed, except for a one-field editor, whose document is small.
    if (!engine.View.StateFlags.Has(StateFlag::InputMode)) wait.emplace();
    LetGoOfInstance(engine, *instance);
    return 0;
}
