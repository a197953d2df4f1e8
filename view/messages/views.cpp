// Saving and restoring the state of the view.
#include "core/engine/view_stack.h"
#include "core/upcalls.h"
#include "edit/view_commands.h"
#include "include/engine/caret_messages.h"
#include "include/engine/view_messages.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"
#include "view/page_units.h"
#include "view/paint.h"
#include "view/paint_primitives.h"
#include "view/scrolling.h"
#include "view/view_modes.h"
#include "view/view_origin.h"

namespace {

LRESULT OnPushView(Engine& engine, const MessageArgs&) {
    ViewStackPush(engine);
    return 0;
}

// The counterpart of OnPushView. Both answer 0 in every case, so the sender cannot tell from the
// answer whether a view was restored.
LRESULT OnPopView(Engine& engine, const MessageArgs&) {
    ViewStackPop(engine);
    return 0;
}

// The engine draws into the panes and owns none of them.
LRESULT OnSetStatusWindow(Engine& engine, const MessageArgs& args) {
    // Both fields are set before the position is shown, so the new panes are filled at once and
    // not at the next caret move.
    engine.View.StatusWindow = reinterpret_cast<HWND>(args.WParam);
    engine.View.Panes = reinterpret_cast<StatusPanes*>(args.LParam);
    StatusShowPosition(engine);
    return 0;
}

// The one setter here whose answer carries a value: the cursor handle that ViewSetCursorHandle
// returns.
LRESULT OnSetMouseCursor(Engine& engine, const MessageArgs& args) {
    return reinterpret_cast<LRESULT>(ViewSetCursorHandle(engine, reinterpret_cast<HCURSOR>(args.WParam)));
}

LRESULT OnTrackDragRect(Engine& engine, const MessageArgs& args) {
    ViewTrackDragRect(engine, reinterpret_cast<const RECT*>(args.LParam));
    return 0;
}

// A null LParam goes on as a null rectangle pointer; what that covers is up to ViewRedrawAll.
LRESULT OnRedrawAll(Engine& engine, const MessageArgs& args) {
    ViewRedrawAll(engine, reinterpret_cast<const RECT*>(args.LParam));
    return 0;
}

LRESULT OnSetViewOrigin(Engine& engine, const MessageArgs& args) {
    // Both halves are signed, so an origin can be negative: LParam 0xFFF6000A gives x = 10 and y =
    // -10. Without the cast y would be 65526. A nonzero WParam asks for the change to show now.
    const auto x = static_cast<i16>(LOWORD(args.LParam));
    const auto y = static_cast<i16>(HIWORD(args.LParam));
    ViewSetOrigin(engine, args.WParam ? Show::Now : Show::Later, x, y);
    return 0;
}

LRESULT OnSetPaintDC(Engine& engine, const MessageArgs& args) {
    ViewSetPaintDC(engine, reinterpret_cast<HDC>(args.WParam));
    return 0;
}

LRESULT OnSetBackBitmap(Engine& engine, const MessageArgs& args) {
    ViewSetBackBitmap(engine, reinterpret_cast<HBITMAP>(args.WParam));
    return 0;
}

// Only the low word counts, and it is unsigned, unlike the halves of the view origin: WParam
// 0x00010005 sets a width of 5. OnSetTextWidthPixels differs only in the unit it names.
LRESULT OnSetTextWidth(Engine& engine, const MessageArgs& args) {
    ViewSetTextWidth(engine, LOWORD(args.WParam), WidthIn::Units);
    return 0;
}

LRESULT OnSetTextWidthPixels(Engine& engine, const MessageArgs& args) {
    ViewSetTextWidth(engine, LOWORD(args.WParam), WidthIn::ScreenPixels);
    return 0;
}

LRESULT OnSetTextHeight(Engine& engine, const MessageArgs& args) {
    ViewSetTextHeight(engine, LOWORD(args.WParam));
    return 0;
}

// Both sizes come packed in LParam, the low word passed first, where the single width and height
// setters read WParam.
LRESULT OnSetTextArea(Engine& engine, const MessageArgs& args) {
    ViewSetTextArea(engine, LOWORD(args.LParam), HIWORD(args.LParam));
    return 0;
}

// Three switches in one message, each on when nonzero. WParam 1 with LParam 0x00010000 passes
// true, false, true.
LRESULT OnSetRedrawEx(Engine& engine, const MessageArgs& args) {
    ViewSetRedrawEx(engine, args.WParam != 0, LOWORD(args.LParam) != 0, HIWORD(args.LParam) != 0);
    return 0;
}

// The position takes 32 bits of LParam, signed, and not a 16-bit half, so it can go beyond 32767.
LRESULT OnSetHScrollPos(Engine& engine, const MessageArgs& args) {
    ViewSetHScroll(engine, static_cast<i32>(args.LParam));
    return 0;
}

// A partner hears the range at once, then the position.
LRESULT OnSetHScrollNotify(Engine& engine, const MessageArgs& args) {
    engine.View.HScrollPartner = reinterpret_cast<HWND>(args.WParam);
    NotifyParent(engine, WLN_HSCROLLRANGE, {engine.View.HScrollRange});
    // The parent runs its own code during the notification and may destroy the engine there, so
    // the position is synchronized only if the engine is still present. The range goes first
    // because a position means something only within it.
    if (!EngineGone(engine)) ViewSyncHScroll(engine);
    return 0;
}

// Works as OnSetHScrollNotify does, but the range reported is a fixed 100, whatever the document's
// length, where the horizontal one comes from the view.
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

// WLM_SETHORZMARGINEX leads to the pixel handler, so it sets the text width and no separate
// margin. The setters of the text's width, height and area share Gate::Unlocked; a new setter of
// that kind belongs with them.
constexpr MessageRow kViewRows[] = {
    {WLM_TRACKDRAGRECT, Gate::None, OnTrackDragRect},
    {WLM_REDRAWALL, Gate::None, OnRedrawAll},
    {WLM_SETVIEWORIGIN, Gate::Common, OnSetViewOrigin},
    {WLM_SETPAINTDC, Gate::None, OnSetPaintDC},
    {WLM_SETBKBITMAP, Gate::None, OnSetBackBitmap},
    {WLM_SETTEXTWIDTH, Gate::Unlocked, OnSetTextWidth},
    {WLM_SETHORZMARGINEX, Gate::Unlocked, OnSetTextWidthPixels},
    {WLM_SETTEXTHEIGHT, Gate::Unlocked, OnSetTextHeight},
    {WLM_SETTEXTAREA, Gate::Unlocked, OnSetTextArea},
    {WLM_SETREDRAWEX, Gate::None, OnSetRedrawEx},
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
