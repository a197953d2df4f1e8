// A control window as a plain host makes it, for the tests of its own requests: the requests go to the control, and
// what they did is read back from its engine child.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <string>

#include "base/global_memory.h"
#include "include/control_ids.h"
#include "include/engine/caret_messages.h"
#include "include/engine/text_messages.h"
#include "include/reply_cell.h"
#include "standin/machine/host_object.h"
#include "tests/support/parent_window.h"

struct EnginePos {
    u32 Column = 0;
    u32 Line = 0;

    bool operator==(const EnginePos&) const = default;
};

class RequestControl {
public:
    explicit RequestControl(BOOL headerFooter = FALSE) {
        RtcCreateBlock block = host_.CreationBlock();
        block.HeaderFooter = headerFooter;
        window_ = host_.Create(parent_.Handle(), kBounds, kControlId, block);
        REQUIRE(window_);
        engine_ = GetDlgItem(window_, IDC_ENGINE);
        REQUIRE(engine_);
        // Until the control lays out its children itself, the engine gets a size that lines fit in.
        MoveWindow(engine_, 0, 0, kBounds.right, kBounds.bottom, FALSE);
    }

    HWND Window() const { return window_; }
    HWND Engine() const { return engine_; }
    ParentWindow& Parent() { return parent_; }
    HostObject& Host() { return host_; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(window_, message, wParam, lParam);
    }
    template <typename T>
    LRESULT Send(UINT message, WPARAM wParam, T* argument) const {
        return Send(message, wParam, reinterpret_cast<LPARAM>(argument));
    }
    LRESULT SendEngine(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(engine_, message, wParam, lParam);
    }

    // Paragraphs end in "\r".
    void Type(const wchar_t* text) const {
        REQUIRE(SendEngine(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text)) == 1);
    }

    EnginePos Caret() const {
        const auto* cell = reinterpret_cast<const ReplyCell*>(SendEngine(WLM_GETCARETPOS));
        REQUIRE(cell);
        return {cell->First, cell->Second};
    }

    void PlaceCaret(EnginePos at) const { REQUIRE(SendEngine(WLM_SETCARETPOS, at.Column, at.Line)); }

    // The selected text, with "\r\n" between lines; empty without a selection.
    std::wstring Selected() const {
        HGLOBAL handle = nullptr;
        if (!SendEngine(WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&handle))) return {};
        const UniqueGlobal block(handle);
        const GlobalView<const wchar_t> text(block.Get());
        return text ? std::wstring(text.Span().data()) : std::wstring();
    }

    static constexpr WORD kControlId = 41;

private:
    static constexpr RECT kBounds{0, 0, 500, 300};

    ParentWindow parent_;
    HostObject host_;
    HWND window_ = nullptr;
    HWND engine_ = nullptr;
};
