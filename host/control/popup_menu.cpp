#include "host/control/popup_menu.h"

#include "host/control/caret_object.h"
#include "host/control/commands.h"
#include "host/control/control.h"
#include "include/engine/notification_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/text_messages.h"

namespace {

constexpr LRESULT kFooterTarget = 2;

void Enable(HMENU menu, UINT id, bool enabled) {
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void Check(HMENU menu, UINT id, bool checked) {
    CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// The click in screen coordinates. A click in the footer is reported by the footer pane; the header's, as the body's,
// by the engine window.
POINT ClickPoint(const RtcControl& control) {
    HWND source = control.Engine;
    if (SendMessageW(control.Engine, WLM_GETEDITTARGET, 0, 0) == kFooterTarget) {
        if (const HWND footer = ControlPanes(control).Footer) source = footer;
    }
    const LRESULT place = SendMessageW(source, WLM_GETNOTIFYLPARAM, 0, 0);
    POINT point{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
    ClientToScreen(source, &point);
    return point;
}

}  // namespace

void RtcPreparePopupMenu(const RtcControl& control) {
    const HMENU menu = control.PopupMenu;
    const CaretObject caret = RtcCaretObject(control);
    Enable(menu, IDM_CONTROL_INSERT_FILE, !control.Options.Has(ControlFlag::DisplayOnly) && !caret.InField());

    const bool panes = ControlPanes(control).Header != nullptr;
    Enable(menu, IDM_CONTROL_HEADER_FOOTER, panes);
    Check(menu, IDM_CONTROL_HEADER_FOOTER, panes && SendMessageW(control.Engine, WLM_ISHEADERFOOTERACTIVE, 0, 0));

    // A picture at the caret can be copied by the engine, but not through this menu.
    const bool copies = SendMessageW(control.Engine, WLM_CANCOPY, 0, 0) && !caret.IsPicture();
    Enable(menu, IDM_CONTROL_CUT, copies);
    Enable(menu, IDM_CONTROL_COPY, copies);
    Enable(menu, IDM_CONTROL_DELETE, copies || caret.InField());
    Enable(menu, IDM_CONTROL_PASTE, SendMessageW(control.Engine, WLM_CANPASTE, 0, 0) != 0);
}

LRESULT RtcShowPopupMenu(RtcControl& control) {
    // The click is the notification's, so it is read before anything else is asked of the engine.
    const POINT point = ClickPoint(control);
    RtcPreparePopupMenu(control);
    return TrackPopupMenu(control.PopupMenu, TPM_RIGHTBUTTON, point.x, point.y, 0, control.Window, nullptr);
}
