#include "host/control/events.h"

#include <algorithm>

#include "host/control/control.h"
#include "include/control_events.h"
#include "include/engine_notifications.h"
#include "include/host_grid.h"

namespace {

struct ErrorRow {
    WORD EngineCode;
    int Number;
};

// Two of the document reader's errors, WLN_LOADERROR4 and WLN_LOADERROR3, are not passed on.
constexpr ErrorRow kErrorNumbers[] = {
    {WLN_ERRTEXTBUFFER, 1},    {WLN_LOWRESOURCES, 2},  {WLN_NOSELECTION, 3},       {WLN_FONTTABLEFULL, 4},
    {WLN_LOADERROR1, 5},       {WLN_FAILED, 6},        {WLN_NODEFAULTPRINTER, 7},  {WLN_LOADERROR5, 8},
    {WLN_SAVEERROR2, 9},       {WLN_CREATEFAILED, 10}, {WLN_SWAPDELETEFAILED, 11}, {WLN_SWAPFAILED, 12},
    {WLN_SWAPWRITEFAILED, 13}, {WLN_SAVEERROR6, 14},
};

}  // namespace

LRESULT RtcTellParent(RtcControl& control, WORD code, std::initializer_list<LPARAM> arguments) {
    // The window's parent, or its owner when the host made it a top-level window: GetParent names no owner of an
    // overlapped window.
    const auto parent = reinterpret_cast<HWND>(GetWindowLongPtrW(control.Window, GWLP_HWNDPARENT));
    if (!parent) return 0;
    std::ranges::copy_n(arguments.begin(), std::min(arguments.size(), kEventArgCount), control.EventArgs.begin());
    const auto id = static_cast<WORD>(GetWindowLongPtrW(control.Window, GWLP_ID));
    const LRESULT answer =
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control.Window));
    // The record outlives a destruction during the call, since the message being handled holds it.
    control.EventArgs.fill(0);
    return answer;
}

LRESULT RtcRaiseEvent(RtcControl& control, WORD code, std::initializer_list<LPARAM> arguments) {
    if (control.Options.Has(ControlFlag::Embedded)) return 0;
    return RtcTellParent(control, code, arguments);
}

LRESULT RtcFireEvent(RtcControl& control, WORD event, std::initializer_list<GridEventArg> arguments) {
    for (const GridEventArg& argument : arguments) {
        if (argument.Is == GridEventArg::Kind::Field) {
            HostGridSetEventArgField(control.Window, argument.Index, control.Columns, static_cast<u32>(argument.Value));
        } else {
            HostGridSetEventArg(control.Window, argument.Index, argument.Value);
        }
    }
    return HostGridFireEvent(control.Window, event);
}

LRESULT RtcRaiseEither(RtcControl& control, WORD plain, WORD embedded) {
    if (control.Options.Has(ControlFlag::Embedded)) return RtcFireEvent(control, embedded);
    return RtcRaiseEvent(control, plain);
}

int RtcErrorNumber(WORD engineCode) {
    const auto row = std::ranges::find(kErrorNumbers, engineCode, &ErrorRow::EngineCode);
    return row == std::end(kErrorNumbers) ? 0 : row->Number;
}
