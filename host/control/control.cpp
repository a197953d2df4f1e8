/*
 * Ties the life of a control's record to the messages still at work on it, and answers what the
 * record's flags imply for the engine's style and panes. A hold adds one to Holds and takes it off
 * again at its end, while ControlRelease sets Destroyed. Whichever comes last, the release or the
 * end of the final hold, frees the memory context and the record inside it.
 */
#include "host/control/control.h"

#include "host/control/control_instance.h"
#include "include/engine/pane_messages.h"
#include "include/engine/styles.h"

ControlPaneWindows ControlPanes(const RtcControl& control) {
    if (!control.Options.Has(ControlFlag::HeaderFooter) || !IsWindow(control.Engine)) return {};
    std::array<HWND, 2> panes{};
    // The array starts as nulls, so a pane that the engine does not fill in is reported as null.
    SendMessageW(control.Engine, WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes.data()));
    return {panes[0], panes[1]};
}

DWORD ControlEngineStyle(const RtcControl& control) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WLS_INPUTNOTIFY | WLS_UNDO;
    if (control.Options.Has(ControlFlag::HScrollBar)) style |= WS_HSCROLL;
    if (control.Options.Has(ControlFlag::VScrollBar)) style |= WS_VSCROLL;
    if (control.Options.Has(ControlFlag::HeaderFooter)) style |= WLS_BROADCAST;
    return style;
}

namespace {

// The pool and the record go with the context, so nothing of the record may be touched after this.
void ControlFree(RtcControl& control) {
    // Copied out first, because the record may no longer be readable once the pool is gone.
    HostContext* context = control.Context;
    HostShrDestroyPool(context, control.Pool);
    HostShrDestroyContext(context);
}

}  // namespace

ControlHold::ControlHold(RtcControl* control) : control_(control) {
    if (control_) ++control_->Holds;
}

ControlHold::~ControlHold() {
    if (!control_) return;
    // With two nested holds and a release inside the inner one, the inner end takes Holds from 2
    // to 1 and frees nothing; the outer takes it to 0 and frees.
    if (--control_->Holds == 0 && control_->Destroyed) ControlFree(*control_);
}

void ControlRelease(RtcControl& control) {
    control.Destroyed = true;
    if (control.Holds == 0) ControlFree(control);
}

ControlHold::ControlHold(HWND window) : ControlHold(RtcFromWindow(window)) {}
