// The standard window messages that the engine answers itself.
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"
#include "view/document_text.h"

namespace {

// Characters and every key, so that Tab and Return reach the engine inside a dialog too.
constexpr LRESULT kDialogCode = DLGC_WANTCHARS | DLGC_WANTALLKEYS;

LRESULT OnGetTextLength(Engine& engine, const MessageArgs&) {
    return static_cast<LRESULT>(DocGetTextLength(engine));
}

LRESULT OnGetDlgCode(Engine&, const MessageArgs&) {
    return kDialogCode;
}

LRESULT OnTimer(Engine& engine, const MessageArgs&) {
    NotifyParent(engine, WLN_TIMER);
    return 0;
}

constexpr MessageRow kStandardRows[] = {
    {WM_GETTEXTLENGTH, Gate::None, OnGetTextLength},
    {WM_GETDLGCODE, Gate::None, OnGetDlgCode},
    {WM_TIMER, Gate::None, OnTimer},
};

}  // namespace

MessageFamily StandardMessages() {
    return kStandardRows;
}
