// A control window as a plain host makes it, for the tests of its own requests: the requests go to the control, and
// what they did is read back from its engine child.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <string>

#include "base/global_memory.h"
#include "include/engine/caret_messages.h"
#include "include/engine/text_messages.h"
#include "include/reply_cell.h"
#include "tests/host/control/host_control.h"

struct EnginePos {
    u32 Column = 0;
    u32 Line = 0;

    bool operator==(const EnginePos&) const = default;
};

class RequestControl {
public:
    explicit RequestControl(BOOL headerFooter = FALSE)
        : host_([headerFooter](RtcCreateBlock& block) { block.HeaderFooter = headerFooter; }) {
        REQUIRE(Engine());
    }

    HWND Window() const { return host_.Window; }
    HWND Engine() const { return host_.Engine(); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Window(), message, wParam, lParam);
    }
    template <typename T>
    LRESULT Send(UINT message, WPARAM wParam, T* argument) const {
        return Send(message, wParam, reinterpret_cast<LPARAM>(argument));
    }
    LRESULT SendEngine(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Engine(), message, wParam, lParam);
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

private:
    HostControl host_;
};
