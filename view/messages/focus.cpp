// The focus: the caret comes with it and goes with it, and the parent hears of both.
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"
#include "view/messages/message_values.h"

namespace {

// Read-only without a caret, the window takes no part in the focus.
bool IgnoresFocus(const EngineView& view) {
    return view.OptionFlags.Has(OptionFlag::ReadOnly) && !view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
}

// The pane being edited, the field editor or the preview takes the focus on; otherwise the caret appears.
void PassFocusOn(Engine& engine) {
    EngineView& view = engine.View;
    if (view.PaneFlags.Has(PaneFlag::PaneLayout)) {
        SetFocus(view.PaneFlags.Has(PaneFlag::FooterWasActive) ? view.FooterPane : view.HeaderPane);
    } else if (view.StateFlags.Has(StateFlag::Locked)) {
        SetFocus(view.FieldEditor);
    } else if (view.OptionFlags.Has(OptionFlag::EditPending)) {
        CaretRunLocate(engine);
    } else if (IsWindow(view.PreviewWindow)) {
        SetFocus(view.PreviewWindow);
    } else {
        view.StateFlags.Set({StateFlag::OwnsCaret, StateFlag::CaretStale});
        CaretUpdate(engine);
        StatusShowPosition(engine);
    }
}

LRESULT OnSetFocus(Engine& engine, const MessageArgs& args) {
    EngineView& view = engine.View;
    if (IgnoresFocus(view)) return 0;
    view.ModeFlags.Set(ModeFlag::Focused);
    view.ModeFlags.Clear(ModeFlag::KeyBusy);
    // An edit being ended gives the focus back to this window, which must not take it on again.
    if (view.StateFlags.Has(StateFlag::Busy)) return 0;
    NotifyParent(engine, WLN_SETFOCUS, MessageValues(args));
    if (EngineGone(engine)) return 0;
    NotifyParent(engine, WLN_PARACHANGED);
    if (!EngineGone(engine)) PassFocusOn(engine);
    return 0;
}

LRESULT OnKillFocus(Engine& engine, const MessageArgs& args) {
    EngineView& view = engine.View;
    if (IgnoresFocus(view)) return 0;
    view.ModeFlags.Clear(ModeFlag::Focused);
    if (view.StateFlags.Has(StateFlag::OwnsCaret)) {
        view.StateFlags.Clear(StateFlag::OwnsCaret);
        if (!view.ModeFlags.Has(ModeFlag::FrameShown)) HideCaret(engine.Window);
        DestroyCaret();
    }
    NotifyParent(engine, WLN_KILLFOCUS, MessageValues(args));
    return 0;
}

constexpr MessageRow kFocusRows[] = {
    {WM_SETFOCUS, Gate::None, OnSetFocus},
    {WM_KILLFOCUS, Gate::None, OnKillFocus},
};

}  // namespace

MessageFamily FocusMessages() {
    return kFocusRows;
}
