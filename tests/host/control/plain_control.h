// A control window as a host makes it, with its engine child, driven by messages alone.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <string>

#include "include/control_ids.h"
#include "include/create_block.h"
#include "include/engine/caret_messages.h"
#include "include/engine/text_messages.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

class PlainControl {
public:
    PlainControl() {
        window_ = CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, parent_.Handle(),
                                  nullptr, LibraryModule(), &block_);
        REQUIRE(window_);
        engine_ = GetDlgItem(window_, IDC_ENGINE);
        REQUIRE(engine_);
    }

    HWND Window() const { return window_; }
    HWND Engine() const { return engine_; }
    ParentWindow& Parent() { return parent_; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(window_, message, wParam, lParam);
    }
    void Write(const std::wstring& text) const {
        REQUIRE(SendMessageW(engine_, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())) != 0);
    }
    void Select(WPARAM column, WPARAM count) const {
        REQUIRE(SendMessageW(engine_, WLM_SETCARETPOS, column, 0));
        SendMessageW(engine_, WLM_SELECTFROMCARET, count, 0);
    }

private:
    ParentWindow parent_;
    RtcCreateBlock block_{};
    HWND window_ = nullptr;
    HWND engine_ = nullptr;
};
