// A control as a host's program makes one, for the tests of the operations on its text: the exports are called on it,
// and its engine child is at hand for what the operations leave behind.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <functional>
#include <optional>
#include <string>

#include "include/control_ids.h"
#include "standin/machine/host_object.h"
#include "tests/support/parent_window.h"

class TextControl : public HostObject {
public:
    explicit TextControl(RtcCreateBlock block = {}) {
        REQUIRE(Create(parent_.Handle(), {0, 0, 500, 300}, 0, block));
        engine_ = GetDlgItem(Window, IDC_ENGINE);
        REQUIRE(engine_);
    }

    HWND Engine() const { return engine_; }

    // The number that the operation answered, which must have run.
    template <typename... Arguments>
    i32 Number(Export ordinal, const Arguments&... arguments) {
        const HostResult result = Call(ordinal, arguments...);
        CHECK(result.Status == kExportRan);
        CHECK_FALSE(result.IsNull());
        return result.Number;
    }

    std::wstring Text() const {
        std::wstring text(static_cast<size_t>(SendMessageW(engine_, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
        text.resize(static_cast<size_t>(SendMessageW(engine_, WM_GETTEXT, text.size(), LPARAM(text.data()))) - 1);
        return text;
    }

private:
    ParentWindow parent_;
    HWND engine_ = nullptr;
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
