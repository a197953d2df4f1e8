#include "host/control/window_proc.h"

#include <algorithm>

#include "host/control/control.h"
#include "host/control/create.h"
#include "include/control_messages.h"
#include "include/host_grid.h"

namespace {

constexpr ControlFamily (*kFamilies[])() = {ControlLifeMessages, ControlViewMessages, ControlStandardMessages,
                                            ControlEditMessages, ControlProgrammingMessages};

const ControlRow* RowOf(UINT message) {
    for (const auto family : kFamilies) {
        const ControlFamily rows = family();
        const auto row = std::ranges::find(rows, message, &ControlRow::Message);
        if (row != rows.end()) return &*row;
    }
    return nullptr;
}

LRESULT Dispatch(const ControlHold& control, HWND window, const ControlMessage& message) {
    // The selection request refuses as its wrapper does.
    if (!control && message.Message == RCM_SETSEL) return -1;
    const ControlRow* row = control ? RowOf(message.Message) : nullptr;
    if (!row) return DefWindowProcW(window, message.Message, message.WParam, message.LParam);
    return row->Handler(*control, message);
}

// The report engine sees every message of an embedded control first, and may take it, and sees it again after.
LRESULT OfferToReport(const ControlHold& control, HWND window, const ControlMessage& message) {
    constexpr LRESULT kTaken = -1;
    GridMessageWork work{.Message = message.Message, .WParam = message.WParam, .LParam = message.LParam, .Engine = {}};
    if (HostGridPreMessage(window, &work)) return kTaken;
    const LRESULT answer = Dispatch(control, window, message);
    HostGridPostMessage(window, &work);
    return answer;
}

}  // namespace

extern "C" LRESULT CALLBACK RTC_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return RtcCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    // A window whose creation failed, or that is past WM_DESTROY, has no control: it does only what any window does.
    const ControlHold control(window);
    const ControlMessage arguments{message, wParam, lParam};
    if (control && control->Options.Has(ControlFlag::Embedded)) return OfferToReport(control, window, arguments);
    return Dispatch(control, window, arguments);
}
