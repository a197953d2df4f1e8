// The window procedure of the engine window: it holds the instance for the length of a message, sends the messages of
// the pane being edited on to that pane, and hands the rest to the standard or the private handlers.
#include "view/engine_window.h"

#include <utility>

#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"
#include "view/engine_instance.h"
#include "view/pane_routing.h"
#include "view/window_life.h"

namespace {

HWND PaneOf(const EngineView& view, EditTarget target) {
    switch (target) {
    case EditTarget::Header: return view.HeaderPane;
    case EditTarget::Footer: return view.FooterPane;
    case EditTarget::Body: break;
    }
    return nullptr;
}

struct Message {
    UINT Number;
    WPARAM WParam;
    LPARAM LParam;
};

LRESULT HandleHere(Engine& engine, EngineInstance& instance, const Message& message) {
    if (message.Number < WM_USER) {
        return EngineStdMsgProc(engine, message.Number, message.WParam, message.LParam, instance.Reply);
    }
    return EngineMsgDispatch(engine, message.Number, message.WParam, message.LParam, instance.Reply);
}

LRESULT SendTo(HWND pane, const Message& message) {
    return pane ? SendMessageW(pane, message.Number, message.WParam, message.LParam) : 0;
}

// The body answers; the panes get the message after it, whatever the edit target was.
LRESULT Broadcast(Engine& engine, EngineInstance& instance, const Message& message) {
    EngineView& view = engine.View;
    const EditTarget saved = view.Target();
    SetEditTarget(view.PaneFlags, EditTarget::Body);
    const LRESULT result = HandleHere(engine, instance, message);
    if (EngineGone(engine)) return result;
    SetEditTarget(view.PaneFlags, saved);
    SendTo(view.HeaderPane, message);
    SendTo(view.FooterPane, message);
    return result;
}

LRESULT Handle(Engine& engine, EngineInstance& instance, const Message& message) {
    const EngineView& view = engine.View;
    switch (RouteOf(message.Number, view)) {
    case Route::Broadcast: return Broadcast(engine, instance, message);
    case Route::Forward:
        if (view.Target() != EditTarget::Body) return SendTo(PaneOf(view, view.Target()), message);
        break;
    case Route::Here: break;
    }
    return HandleHere(engine, instance, message);
}

// What an operation could not tell the parent while it held records, told when the outermost message ends.
void TellOwedNotifications(Engine& engine) {
    if (EngineGone(engine) || !std::exchange(engine.View.OweSpareGone, false)) return;
    NotifyParent(engine, WLN_ERRTEXTBUFFER);
}

}  // namespace

LRESULT CALLBACK WordloomWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return EngineOnCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    if (message == WM_NCDESTROY) return EngineOnNcDestroy(window, wParam, lParam);
    const InstanceHold instance(EngineInstanceOf(window));
    if (!instance) return EngineAnswerWithoutDocument(window, message, wParam, lParam);
    Engine engine = EngineOf(window, *instance);
    const LRESULT result = Handle(engine, *instance, {message, wParam, lParam});
    if (instance->Depth == 1) TellOwedNotifications(engine);
    return result;
}
