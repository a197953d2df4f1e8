// A control made as a host makes it, driven through its exports, with ways to watch and answer what reaches its
// windows.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "include/engine/text_messages.h"
#include "tests/host/control/host_control.h"

// The host's control with the few engine requests that the tests make themselves.
struct HostEditor : HostControl {
    using HostControl::HostControl;

    LRESULT SendEngine(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Engine(), message, wParam, lParam);
    }

    void Type(const std::wstring& text) const {
        REQUIRE(SendEngine(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())) != 0);
    }
};

// Sees every message that a window receives before it does, and may answer in its place. Several may watch one
// window, the newest first; they end in the reverse order of their making.
class Intercept {
public:
    using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

    Intercept(HWND window, Handler handler)
        : window_(window), handler_(std::move(handler)), outer_(static_cast<Intercept*>(GetPropW(window, kProperty))) {
        original_ = outer_ ? outer_->original_
                           : reinterpret_cast<WNDPROC>(
                                 SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
        REQUIRE(static_cast<bool>(original_));
        SetPropW(window, kProperty, this);
    }
    ~Intercept() {
        if (!IsWindow(window_) || GetPropW(window_, kProperty) != this) return;
        if (outer_) {
            SetPropW(window_, kProperty, outer_);
            return;
        }
        RemovePropW(window_, kProperty);
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    }
    Intercept(const Intercept&) = delete;
    Intercept& operator=(const Intercept&) = delete;

private:
    static constexpr wchar_t kProperty[] = L"test.intercept";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto* newest = static_cast<const Intercept*>(GetPropW(window, kProperty));
        WNDPROC original = nullptr;
        for (const Intercept* watch = newest; watch; watch = watch->outer_) {
            original = watch->original_;
            if (message == WM_NCDESTROY) continue;
            if (const std::optional<LRESULT> answer = watch->handler_(message, wParam, lParam)) return *answer;
        }
        if (message == WM_NCDESTROY) {
            RemovePropW(window, kProperty);
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        }
        return CallWindowProcW(original, window, message, wParam, lParam);
    }

    HWND window_;
    Handler handler_;
    Intercept* outer_;
    WNDPROC original_ = nullptr;
};

// The messages of a range that a window receives, in order, with their wParam.
class MessageLog {
public:
    struct Entry {
        UINT Message;
        WPARAM WParam;
    };

    MessageLog(HWND window, UINT first, UINT last)
        : intercept_(window, [this, first, last](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
              if (message >= first && message <= last) entries_.push_back({message, wParam});
              return std::nullopt;
          }) {}

    int CountOf(UINT message) const {
        int count = 0;
        for (const Entry& entry : entries_) count += entry.Message == message ? 1 : 0;
        return count;
    }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    Intercept intercept_;
};
