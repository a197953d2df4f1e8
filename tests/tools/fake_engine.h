// A window that answers the engine's messages as a test tells it to, and remembers the last arguments of each.
#pragma once

#include <algorithm>
#include <map>

#include "base/user.h"
#include "include/engine_messages.h"
#include "tests/support/modal_dialog.h"

struct FakeEngine {
    FakeEngine() {
        SetWindowLongPtrW(Window.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(Window.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
    }

    void Answer(UINT message, LRESULT result) {
        On[message] = [result](WPARAM, LPARAM) { return result; };
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto& self = *reinterpret_cast<FakeEngine*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        self.Last[message] = {wParam, lParam};
        return self.On.contains(message) ? self.On[message](wParam, lParam) : 0;
    }

    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> On;
    std::map<UINT, std::pair<WPARAM, LPARAM>> Last;
    UniqueWindow Window{CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
};

// "1,500" with the decimal separator of the user's settings.
inline std::wstring Local(std::wstring text) {
    wchar_t separator[4]{};
    GetProfileStringW(L"intl", L"sDecimal", L",", separator, 4);
    std::ranges::replace(text, L',', separator[0]);
    return text;
}
