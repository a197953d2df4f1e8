// Saving and restoring the state of the view.
#include "core/engine/view_stack.h"
#include "core/upcalls.h"
#include "include/engine/view_messages.h"
#include "view/dispatch.h"

namespace {

LRESULT OnPushView(Engine& engine, const MessageArgs&) {
    ViewStackPush(engine);
    return 0;
}

LRESULT OnPopView(Engine& engine, const MessageArgs&) {
    ViewStackPop(engine);
    return 0;
}

// The engine draws into the panes and owns none of them.
LRESULT OnSetStatusWindow(Engine& engine, const MessageArgs& args) {
    engine.View.StatusWindow = reinterpret_cast<HWND>(args.WParam);
    engine.View.Panes = reinterpret_cast<StatusPanes*>(args.LParam);
    StatusShowPosition(engine);
    return 0;
}

constexpr MessageRow kViewRows[] = {
    {WLM_SETSTATUSWINDOW, Gate::None, OnSetStatusWindow},
    {WLM_PUSHVIEW, Gate::None, OnPushView},
    {WLM_POPVIEW, Gate::None, OnPopView},
};

}  // namespace

MessageFamily ViewMessages() {
    return kViewRows;
}
