/*
 * Takes each message of a property page through the steps that the page kinds share. WM_INITDIALOG
 * attaches the sheet's record to the window and fills the controls; later messages fetch that
 * record and go unhandled without it. Leaving a page reads its controls into the record, and
 * applying also calls the kind's update callback.
 */
#include "host/sheets/page_frame.h"

#include <commctrl.h>

#include "base/scoped.h"
#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "host/control/designer_library.h"

namespace {

void Unchanged(HWND page) {
    SendMessageW(GetParent(page), PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0);
}

INT_PTR Opened(const PageKind& kind, HWND page, LPARAM lParam) {
    const auto* record = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
    auto* data = static_cast<PropPageData*>(HostShrPageAttach(page, reinterpret_cast<void*>(record->lParam)));
    if (data) kind.Fill(page, *data);
    // Comes after Fill, so the sheet starts with the page unchanged whatever Fill did to its
    // controls.
    Unchanged(page);
    return TRUE;
}

void Help(const PageKind& kind, const PropPageData& data) {
    if (data.HelpContext == 0) return;
    const ControlHold control(data.Control);
    if (control) RtcDesignerHelp(*control, data.HelpContext, kind.HelpTopic);
}

// While the sheet is hidden it is being taken down, and nothing is read back then. Once a page was applied, a page
// that the host reports unchanged is not read again.
void Leaving(const PageKind& kind, HWND page, PropPageData& data, UINT code) {
    LRESULT result = 0;
    if (IsWindowVisible(GetParent(page)) && (HostShrPageCanApply(page) || !data.Applied)) {
        if (!kind.ReadBack(page, data)) {
            // TRUE keeps the page active on PSN_KILLACTIVE and is PSNRET_INVALID on PSN_APPLY, so
            // the sheet stays open.
            result = TRUE;
        } else if (code == PSN_APPLY && HostShrPageCanApply(page)) {
            if (const HostPageUpdate update = data.*kind.Update) update(&data);
            Unchanged(page);
        }
    }
    // The sheet takes its answer from here, as the procedure's TRUE only says that the notice was
    // handled. Writing 0 as well clears an earlier refusal.
    SetWindowLongPtrW(page, DWLP_MSGRESULT, result);
}

INT_PTR Notified(const PageKind& kind, HWND page, PropPageData& data, const NMHDR& notice) {
    switch (notice.code) {
    case PSN_HELP: Help(kind, data); return TRUE;
    case PSN_APPLY:
    case PSN_KILLACTIVE: Leaving(kind, page, data, notice.code); return TRUE;
    default: return FALSE;
    }
}

INT_PTR Handle(const PageKind& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return Opened(kind, page, lParam);
    auto* data = static_cast<PropPageData*>(HostShrPageGetData(page));
    if (!data) return FALSE;
    switch (message) {
    case WM_COMMAND:
        HostShrPageCommand(page, message, wParam, lParam);
        return kind.Command ? kind.Command(page, *data, wParam, lParam) : FALSE;
    case WM_NOTIFY: return Notified(kind, page, *data, *reinterpret_cast<const NMHDR*>(lParam));
    default:
        if (kind.Other) kind.Other(page, *data, message, wParam, lParam);
        return FALSE;
    }
}

}  // namespace

INT_PTR RtcPageProcedure(const PageKind& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    // Declared before the call to Handle, so it runs after Handle returns, when no step uses the
    // record any more.
    const Finally release([page, message] { HostShrPageRelease(page, message); });
    return Handle(kind, page, message, wParam, lParam);
}
