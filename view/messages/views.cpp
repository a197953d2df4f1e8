// Saving and restoring the state of the view.
#include <utility>

#include "core/engine/view_stack.h"
#include "core/upcalls.h"
#include "include/engine/caret_messages.h"
#include "include/engine/view_messages.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"
#include "view/paint.h"
#include "view/paint_primitives.h"
#include "view/scrolling.h"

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

// While an object frame has replaced the class cursor, the new one is also what the frame gives back.
LRESULT OnSetMouseCursor(Engine& engine, const MessageArgs& args) {
    EngineView& view = engine.View;
    const auto cursor = reinterpret_cast<HCURSOR>(args.WParam);
    if (view.StateFlags.Has(StateFlag::CursorReplaced)) {
        view.CustomCursor = cursor;
        return reinterpret_cast<LRESULT>(std::exchange(view.SavedClassCursor, cursor));
    }
    return reinterpret_cast<LRESULT>(std::exchange(view.CustomCursor, cursor));
}

LRESULT OnTrackDragRect(Engine& engine, const MessageArgs& args) {
    ViewTrackDragRect(engine, reinterpret_cast<const RECT*>(args.LParam));
    return 0;
}

LRESULT OnRedrawAll(Engine& engine, const MessageArgs& args) {
    ViewRedrawAll(engine, reinterpret_cast<const RECT*>(args.LParam));
    return 0;
}

LRESULT OnSetHScrollPos(Engine& engine, const MessageArgs& args) {
    ViewSetHScroll(engine, static_cast<i32>(args.LParam));
    return 0;
}

// A partner hears the range at once, then the position.
LRESULT OnSetHScrollNotify(Engine& engine, const MessageArgs& args) {
    engine.View.HScrollPartner = reinterpret_cast<HWND>(args.WParam);
    NotifyParent(engine, WLN_HSCROLLRANGE, {engine.View.HScrollRange});
    if (!EngineGone(engine)) ViewSyncHScroll(engine);
    return 0;
}

LRESULT OnSetVScrollNotify(Engine& engine, const MessageArgs& args) {
    constexpr LPARAM kPercentRange = 100;
    engine.View.VScrollPartner = reinterpret_cast<HWND>(args.WParam);
    NotifyParent(engine, WLN_VSCROLLRANGE, {kPercentRange});
    if (!EngineGone(engine)) ViewSyncVScroll(engine);
    return 0;
}

LRESULT OnSetFreeScroll(Engine& engine, const MessageArgs& args) {
    ViewSetFreeScroll(engine, args.WParam != 0);
    return 0;
}

constexpr MessageRow kViewRows[] = {
    {WLM_TRACKDRAGRECT, Gate::None, OnTrackDragRect},
    {WLM_REDRAWALL, Gate::None, OnRedrawAll},
    {WLM_SETHSCROLLPOS, Gate::None, OnSetHScrollPos},
    {WLM_SETHSCROLLNOTIFY, Gate::None, OnSetHScrollNotify},
    {WLM_SETVSCROLLNOTIFY, Gate::None, OnSetVScrollNotify},
    {WLM_SETFREESCROLL, Gate::None, OnSetFreeScroll},
    {WLM_SETMOUSECURSOR, Gate::None, OnSetMouseCursor},
    {WLM_GETHSCROLLOFFSET, Gate::None, AnswerViewField<&EngineView::HScrollOffset>},
    {WLM_GETPAINTDC, Gate::None, AnswerViewField<&EngineView::PaintDC>},
    {WLM_SETSTATUSWINDOW, Gate::None, OnSetStatusWindow},
    {WLM_PUSHVIEW, Gate::None, OnPushView},
    {WLM_POPVIEW, Gate::None, OnPopView},
};

}  // namespace

MessageFamily ViewMessages() {
    return kViewRows;
}
