// The report control's window procedure, its window class, and the offers of an embedded control's messages.
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "include/control_messages.h"
#include "standin/grid/report.h"

namespace {

// The report control's own message numbers.
constexpr UINT kFirstGridMessage = RCM_GRID_PRINT;
constexpr UINT kLastGridMessage = RCM_GRID_HASOBJECT;

constexpr std::array<u8, 8> kWorkMark{'r', 'e', 'p', 'o', 'r', 't', 0x5A, 0xA5};

LRESULT Answer(UINT message) {
    switch (message) {
    // A preset count, even 0, takes the place of the real number of rows.
    case RCM_GRID_ROWCOUNT: return report.RowCountAnswer.value_or(static_cast<LRESULT>(report.Rows.size()));
    case RCM_GRID_DATALOADED: return report.DataLoadedAnswer;
    // The context is handed out once: the report lets go of it, so the next request answers 0 and
    // Reset won't delete what the receiver now holds.
    case RCM_GRID_PRINT: return reinterpret_cast<LRESULT>(std::exchange(report.PrintContext, nullptr));
    default: return 0;
    }
}

}  // namespace

extern "C" {

LRESULT CALLBACK HostGridWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message < kFirstGridMessage || message > kLastGridMessage) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Logged for the control's own range alone; the messages passed to DefWindowProcW above leave
    // no trace in the log.
    report.Log(GridLog::Passed, {window, message, wParam, lParam, false});
    return Answer(message);
}

BOOL WINAPI HostGridPreMessage(HWND control, GridMessageWork* work) {
    const auto message = static_cast<UINT>(work->Message);
    report.Log(GridLog::Offered, {control, message, work->WParam, work->LParam, false});
    // A taken message opens no offer, so a post-call for it would be logged as unmatched.
    if (report.TakenMessages.contains(message)) return TRUE;
    // Marked, so that the post-call can tell whether the control kept the area as it was.
    std::ranges::copy(kWorkMark, work->Engine);
    report.OpenOffers.push_back(work);
    return FALSE;
}

void WINAPI HostGridPostMessage(HWND control, GridMessageWork* work) {
    // Offers nest, and the last one opened must be closed first. If A and then B are open, a
    // post-call for A doesn't match and leaves both open.
    const bool open = !report.OpenOffers.empty() && report.OpenOffers.back() == work;
    if (open) report.OpenOffers.pop_back();
    // Matched takes both the right order and an unchanged mark; the offer is closed above even if
    // the mark was overwritten.
    const bool matched = open && std::ranges::equal(kWorkMark, std::span(work->Engine).first(kWorkMark.size()));
    report.Log(GridLog::Posted, {control, static_cast<UINT>(work->Message), work->WParam, work->LParam, matched});
}
}

HWND CreateStandinGridWindow(HWND parent) {
    // The initializer runs on the first call only, and its result is kept: if registration fails,
    // later calls also answer null without trying again.
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = HostGridWndProc;
        // The same module handle is used for creating the window, because a class is found by its
        // name together with its module.
        windowClass.hInstance = GetModuleHandleW(L"qxtse100.dll");
        windowClass.lpszClassName = kStandinGridClass;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        return RegisterClassW(&windowClass);
    }();
    if (!registered) return nullptr;
    return CreateWindowExW(0, kStandinGridClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, parent, nullptr,
                           GetModuleHandleW(L"qxtse100.dll"), nullptr);
}
