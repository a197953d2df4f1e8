#include "host/control/window_proc.h"

#include <algorithm>

#include "host/control/control.h"
#include "host/control/create.h"
#include "include/control_messages.h"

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

}  // namespace

extern "C" LRESULT CALLBACK RTC_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return RtcCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    // A window whose creation failed, or that is past WM_DESTROY, has no control: it does only what any window does.
    const ControlHold control(window);
    // The selection request refuses as its wrapper does.
    if (!control && message == RCM_SETSEL) return -1;
    const ControlRow* row = control ? RowOf(message) : nullptr;
    if (!row) return DefWindowProcW(window, message, wParam, lParam);
    return row->Handler(*control, {message, wParam, lParam});
}
