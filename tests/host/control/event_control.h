// A control made through the library's class, with its record at hand, and a parent that keeps the argument words of
// every event it hears.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "host/fields/field_names.h"
#include "include/control_ids.h"
#include "include/control_messages.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/text_messages.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

using EventArgs = std::array<LPARAM, kEventArgCount>;

class EventControl {
public:
    static constexpr WORD kId = 41;
    static constexpr WORD kEnabledField = 0x24;  // its data may be typed, and it is enabled

    // Under the fixture's parent, or under `parent` where the test places the control deeper.
    explicit EventControl(RtcCreateBlock block = {}, HWND parent = nullptr) : block_(block) {
        window_ = CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300,
                                  parent ? parent : parent_.Handle(), reinterpret_cast<HMENU>(UINT_PTR{kId}),
                                  LibraryModule(), &block_);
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

    // As the host sets a property, through the control's message.
    void SetProperty(UINT id, LPARAM value) const { SendMessageW(window_, RCM_SETPROPERTY, id, value); }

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

    // A field after two characters, named in the control's table, enabled so that the caret stops on it, and the caret
    // on it.
    void FieldWithCaret(const wchar_t* name) const {
        Write(L"ab");
        std::wstring key = std::wstring(L"{") + name + L"}";
        const u32 id = RtcFieldLookup(*control_, key.data(), FieldLookup::Add);
        REQUIRE(id >= 10);
        InsertField(static_cast<WORD>(id), key);
        REQUIRE(ToEngine(WLM_SETCARETPOS, 2, 0));
        REQUIRE(RtcCaretObject(*control_).InField());
    }
    void InsertField(WORD id, const std::wstring& key) const {
        const FieldInsertBlock field{.Id = id, .Attributes = kEnabledField, .Name = key.c_str()};
        REQUIRE(ToEngine(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&field)) != 0);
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

// Puts itself in front of an engine window's procedure for its scope and keeps the private messages it is sent.
class EngineSpy {
public:
    explicit EngineSpy(HWND engine) : engine_(engine) {
        seen_.clear();
        original_ =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(engine, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Record)));
    }
    ~EngineSpy() {
        if (IsWindow(engine_)) SetWindowLongPtrW(engine_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    }
    EngineSpy(const EngineSpy&) = delete;
    EngineSpy& operator=(const EngineSpy&) = delete;

    bool Saw(UINT message) const { return std::ranges::find(seen_, message) != seen_.end(); }

private:
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message >= WM_USER) seen_.push_back(message);
        return CallWindowProcW(original_, window, message, wParam, lParam);
    }

    static inline WNDPROC original_ = nullptr;
    static inline std::vector<UINT> seen_;
    HWND engine_;
};
