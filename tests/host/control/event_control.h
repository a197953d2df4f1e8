// A control made through the library's class, with its record at hand, and a parent that keeps the argument words of
// every event it hears.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "include/control_ids.h"
#include "include/engine/caret_messages.h"
#include "include/engine/text_messages.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

using EventArgs = std::array<LPARAM, kEventArgCount>;

class EventControl {
public:
    static constexpr WORD kId = 41;

    explicit EventControl(RtcCreateBlock block = {}) : block_(block) {
        window_ = CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, parent_.Handle(),
                                  reinterpret_cast<HMENU>(UINT_PTR{kId}), LibraryModule(), &block_);
        REQUIRE(window_);
        control_ = RtcFromWindow(window_);
        REQUIRE(control_);
        parent_.Answer([this](Notification notification) { return Hear(notification); });
    }

    HWND Window() const { return window_; }
    HWND Engine() const { return control_->Engine; }
    RtcControl& Control() const { return *control_; }
    ParentWindow& Parent() { return parent_; }
    bool Alive() const { return IsWindow(window_) != FALSE; }

    // Answers each event from now on; the argument words of each are kept whatever the answer.
    void Answer(std::function<LRESULT(Notification)> answer) { answer_ = std::move(answer); }
    const std::vector<EventArgs>& Arguments() const { return arguments_; }

    // The engine's notification as the engine sends it.
    LRESULT Notify(WORD code) const {
        return SendMessageW(window_, WM_COMMAND, MAKEWPARAM(IDC_ENGINE, code), reinterpret_cast<LPARAM>(Engine()));
    }

    LRESULT ToEngine(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Engine(), message, wParam, lParam);
    }

    void Write(const std::wstring& text) const {
        REQUIRE(ToEngine(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())) != 0);
    }
    // `count` characters of the first line from `column` on; 0 drops the selection.
    void Select(WPARAM column, WPARAM count) const {
        REQUIRE(ToEngine(WLM_SETCARETPOS, column, 0));
        ToEngine(WLM_SELECTFROMCARET, count, 0);
    }

private:
    LRESULT Hear(Notification notification) {
        if (Alive()) arguments_.push_back(control_->EventArgs);
        return answer_ ? answer_(notification) : 0;
    }

    ParentWindow parent_;
    RtcCreateBlock block_;
    HWND window_ = nullptr;
    RtcControl* control_ = nullptr;
    std::function<LRESULT(Notification)> answer_;
    std::vector<EventArgs> arguments_;
};
