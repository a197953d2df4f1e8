// A control as a host makes it, for the tests of the operations on its text, with what they read back: the numbers
// the operations answer and the document's text.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/host/control/host_control.h"

struct TextControl : HostControl {
    using HostControl::HostControl;

    // The number that the operation answered, which must have run.
    template <typename... Arguments>
    i32 Number(Export ordinal, const Arguments&... arguments) {
        const HostResult result = Call(ordinal, arguments...);
        CHECK(result.Status == kExportRan);
        CHECK_FALSE(result.IsNull());
        return result.Number;
    }

    std::wstring Text() const {
        const HWND engine = Engine();
        std::wstring text(static_cast<size_t>(SendMessageW(engine, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
        text.resize(static_cast<size_t>(SendMessageW(engine, WM_GETTEXT, text.size(), LPARAM(text.data()))) - 1);
        return text;
    }
};

// Sees each message of a window before its own procedure, and answers in its place where `answer` gives a result.
class WindowHook {
public:
    using Answer = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

    WindowHook(HWND window, Answer answer) : window_(window), answer_(std::move(answer)) {
        SetPropW(window_, kProperty, this);
        previous_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowHook::Procedure)));
    }
    ~WindowHook() {
        if (!IsWindow(window_)) return;
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        RemovePropW(window_, kProperty);
    }
    WindowHook(const WindowHook&) = delete;
    WindowHook& operator=(const WindowHook&) = delete;

private:
    static constexpr wchar_t kProperty[] = L"TextControlHook";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* hook = static_cast<WindowHook*>(GetPropW(window, kProperty));
        if (const std::optional<LRESULT> answer = hook->answer_(message, wParam, lParam)) return *answer;
        return CallWindowProcW(hook->previous_, window, message, wParam, lParam);
    }

    HWND window_;
    Answer answer_;
    WNDPROC previous_ = nullptr;
};
