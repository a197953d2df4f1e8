#include "tests/support/parent_window.h"

#include <algorithm>

#include "base/module.h"

namespace {

constexpr wchar_t kParentClass[] = L"WordloomTestParent";
constexpr DWORD kPollMilliseconds = 10;

HWND CreateParent(WNDPROC procedure, SIZE size) {
    const WNDCLASSW description{
        .lpfnWndProc = procedure,
        .hInstance = ThisModule(),
        .hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE),
        .lpszClassName = kParentClass,
    };
    RegisterClassW(&description);
    return CreateWindowExW(0, kParentClass, L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, size.cx, size.cy,
                           nullptr, nullptr, ThisModule(), nullptr);
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Notification& notification) {
    return stream << '{' << notification.Id << ", " << notification.Code << '}';
}

std::ostream& operator<<(std::ostream& stream, const Notifications& notifications) {
    stream << '[';
    for (const Notification& notification : notifications) stream << notification;
    return stream << ']';
}

ParentWindow::ParentWindow(SIZE size) : window_(CreateParent(Procedure, size)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetForegroundWindow(window_);
}

// What the answer refers to may be gone already.
ParentWindow::~ParentWindow() {
    answer_ = nullptr;
    DestroyWindow(window_);
}

HWND ParentWindow::CreateChild(const wchar_t* windowClass, int id, const RECT& bounds, DWORD style,
                               void* parameter) const {
    return CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
                           bounds.right - bounds.left, bounds.bottom - bounds.top, window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), parameter);
}

int ParentWindow::CountOf(int code) const {
    return static_cast<int>(std::ranges::count(received_, code, &Notification::Code));
}

LRESULT CALLBACK ParentWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* parent = reinterpret_cast<ParentWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (parent && message == WM_COMMAND) return parent->Receive({LOWORD(wParam), HIWORD(wParam)});
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT ParentWindow::Receive(Notification notification) {
    received_.push_back(notification);
    return answer_ ? answer_(notification) : 0;
}

void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (PumpMessages(); !done(); PumpMessages()) {
        if (GetTickCount() - start > milliseconds) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
    return true;
}
