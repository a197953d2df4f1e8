// Keys and the mouse as window messages: each tells the parent first, which may skip a key or destroy the window, and
// then goes to the keyboard or the mouse handler.
#include "base/user.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/cursor_shape.h"
#include "view/dispatch.h"
#include "view/keyboard.h"
#include "view/messages/message_values.h"
#include "view/mouse.h"
#include "view/repaint.h"

namespace {

// Tells the parent of the message. True when the message goes on: the parent did not answer non-zero and the
// window is still there.
bool ParentLets(Engine& engine, WORD code, const MessageArgs& args) {
    return NotifyParent(engine, code, MessageValues(args)) == 0 && !EngineGone(engine);
}

LRESULT OnKeyDown(Engine& engine, const MessageArgs& args) {
    EngineView& view = engine.View;
    view.ModeFlags.Set(ModeFlag::KeyBusy);
    if (!ParentLets(engine, WLN_KEYDOWN, args)) return 0;
    // Repeated key-downs of a held key aim at the x where the press started.
    if (!view.PaneFlags.Has(PaneFlag::KeptXTaken)) {
        view.PaneFlags.Set(PaneFlag::KeptXTaken);
        view.KeptCaretX = view.CaretX;
    }
    KeyDown(engine, static_cast<UINT>(args.WParam));
    return 0;
}

// What the key held back goes out before the parent hears that the key came up.
LRESULT OnKeyUp(Engine& engine, const MessageArgs& args) {
    EngineView& view = engine.View;
    view.KeptCaretX = view.CaretX;
    view.PaneFlags.Clear(PaneFlag::KeptXTaken);
    view.KeyCameUp = 1;
    ViewFlushNotifications(engine);
    if (EngineGone(engine)) return 0;
    view.ModeFlags.Clear(ModeFlag::KeyBusy);
    NotifyParent(engine, WLN_KEYUP, MessageValues(args));
    return 0;
}

LRESULT OnChar(Engine& engine, const MessageArgs& args) {
    if (!ParentLets(engine, WLN_CHAR, args)) return 0;
    return CharInput(engine, static_cast<wchar_t>(args.WParam));
}

LRESULT OnSysKeyDown(Engine& engine, const MessageArgs& args) {
    if (!ParentLets(engine, WLN_SYSKEYDOWN, args)) return 0;
    return SysKeyDown(engine, args.WParam, args.LParam);
}

LRESULT OnSysKeyUp(Engine& engine, const MessageArgs& args) {
    if (!ParentLets(engine, WLN_SYSKEYUP, args)) return 0;
    return DefWindowProcW(engine.Window, args.Message, args.WParam, args.LParam);
}

LRESULT OnSysChar(Engine& engine, const MessageArgs& args) {
    if (!ParentLets(engine, WLN_SYSCHAR, args)) return 0;
    return SysCharDefault(engine, args.WParam, args.LParam);
}

LRESULT OnMouseMove(Engine& engine, const MessageArgs& args) {
    NotifyParent(engine, WLN_MOUSEMOVE, MessageValues(args));
    if (EngineGone(engine)) return 0;
    const POINT point = MousePoint(args.LParam);
    MouseMove(engine, args.WParam, point.x, point.y);
    return 0;
}

LRESULT OnLButtonDown(Engine& engine, const MessageArgs& args) {
    NotifyParent(engine, WLN_LBUTTONDOWN, MessageValues(args));
    if (EngineGone(engine)) return 0;
    EngineView& view = engine.View;
    // An object edited in place drew over the text, which is drawn again once the click has ended the edit.
    const bool objectEdit = view.CurRunType == RunType::Object && view.OptionFlags.Has(OptionFlag::EditPending);
    const POINT point = MousePoint(args.LParam);
    MouseButtonDown(engine, point.x, point.y);
    if (objectEdit && !EngineGone(engine)) ViewInvalidateRect(engine, view.TextRect, Erase::Yes);
    return 0;
}

LRESULT OnLButtonUp(Engine& engine, const MessageArgs& args) {
    NotifyParent(engine, WLN_LBUTTONUP, MessageValues(args));
    if (EngineGone(engine)) return 0;
    const bool inText = ViewPtInTextRect(engine, MousePoint(args.LParam));
    if (engine.View.OptionFlags.Has(OptionFlag::InputNotify) && inText) {
        NotifyParent(engine, WLN_HOTSPOTUP, MessageValues(args));
        if (EngineGone(engine)) return 0;
    }
    MouseButtonUp(engine);
    return 0;
}

LRESULT OnLButtonDoubleClick(Engine& engine, const MessageArgs& args) {
    NotifyParent(engine, WLN_LBUTTONDBLCLK, MessageValues(args));
    if (EngineGone(engine)) return 0;
    const POINT point = MousePoint(args.LParam);
    MouseDoubleClick(engine, point.x, point.y);
    return 0;
}

// The other buttons are only reported.
template <WORD Code>
LRESULT OnOtherButton(Engine& engine, const MessageArgs& args) {
    NotifyParent(engine, Code, MessageValues(args));
    return 0;
}

POINT CursorInClient(HWND window) {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(window, &point);
    return point;
}

LRESULT OnSetCursor(Engine& engine, const MessageArgs& args) {
    const HWND window = engine.Window;
    if (reinterpret_cast<HWND>(args.WParam) == window && LOWORD(args.LParam) == HTCLIENT) {
        ViewUpdateCursorShape(engine, CursorHit::Text);
        if (IsWindowVisible(window)) SetCursor(reinterpret_cast<HCURSOR>(GetClassLongPtrW(window, GCLP_HCURSOR)));
    }
    return DefWindowProcW(window, args.Message, args.WParam, args.LParam);
}

WPARAM ButtonsDown() {
    if (IsKeyDown(VK_MBUTTON)) return MK_MBUTTON;
    return IsKeyDown(VK_RBUTTON) ? MK_RBUTTON : MK_LBUTTON;
}

void DropPending(HWND window, UINT message) {
    MSG pending;
    PeekMessageW(&pending, window, message, message, PM_REMOVE);
}

// A click that activates the window is eaten, and sent again as a click of the window's own, where the cursor is now.
LRESULT OnMouseActivate(Engine& engine, const MessageArgs& args) {
    EngineView& view = engine.View;
    const HWND window = engine.Window;
    const bool activating = GetActiveWindow() == reinterpret_cast<HWND>(args.WParam);
    if (activating || view.PaneFlags.Has(PaneFlag::ActivationRepost)) {
        return DefWindowProcW(window, args.Message, args.WParam, args.LParam);
    }
    if (LOWORD(args.LParam) != HTCLIENT) return MA_ACTIVATEANDEAT;
    const auto repost = OverrideFlags(view.PaneFlags, PaneFlag::ActivationRepost, true);
    const POINT point = CursorInClient(window);
    const WPARAM buttons = ButtonsDown();
    DropPending(window, WM_LBUTTONDBLCLK);
    DropPending(window, WM_RBUTTONDBLCLK);
    PostMessageW(window, HIWORD(args.LParam), buttons, MAKELPARAM(point.x, point.y));
    return MA_ACTIVATEANDEAT;
}

constexpr MessageRow kInputRows[] = {
    {WM_KEYDOWN, Gate::None, OnKeyDown},
    {WM_KEYUP, Gate::None, OnKeyUp},
    {WM_CHAR, Gate::None, OnChar},
    {WM_SYSKEYDOWN, Gate::None, OnSysKeyDown},
    {WM_SYSKEYUP, Gate::None, OnSysKeyUp},
    {WM_SYSCHAR, Gate::None, OnSysChar},
    {WM_MOUSEMOVE, Gate::None, OnMouseMove},
    {WM_LBUTTONDOWN, Gate::None, OnLButtonDown},
    {WM_LBUTTONUP, Gate::None, OnLButtonUp},
    {WM_LBUTTONDBLCLK, Gate::None, OnLButtonDoubleClick},
    {WM_RBUTTONDOWN, Gate::None, OnOtherButton<WLN_RBUTTONDOWN>},
    {WM_RBUTTONUP, Gate::None, OnOtherButton<WLN_RBUTTONUP>},
    {WM_RBUTTONDBLCLK, Gate::None, OnOtherButton<WLN_RBUTTONDBLCLK>},
    {WM_MBUTTONDOWN, Gate::None, OnOtherButton<WLN_MBUTTONDOWN>},
    {WM_MBUTTONUP, Gate::None, OnOtherButton<WLN_MBUTTONUP>},
    {WM_MBUTTONDBLCLK, Gate::None, OnOtherButton<WLN_MBUTTONDBLCLK>},
    {WM_SETCURSOR, Gate::None, OnSetCursor},
    {WM_MOUSEACTIVATE, Gate::None, OnMouseActivate},
};

}  // namespace

MessageFamily InputMessages() {
    return kInputRows;
}
