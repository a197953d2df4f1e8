// A control as a host makes it, in a parent window of its own: from its object's properties and a block that the test
// may adjust.
#pragma once

#include <doctest/doctest.h>

#include <functional>

#include "include/control_ids.h"
#include "standin/machine/host_object.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

struct HostControl {
    static constexpr RECT kBounds{0, 0, 400, 300};
    static constexpr u16 kInches = 1000;

    explicit HostControl(const std::function<void(RtcCreateBlock&)>& adjust = {}) {
        Block = Object.CreationBlock();
        Block.Unit = kInches;
        if (adjust) adjust(Block);
        LibraryModule();  // loading it registers the class
        Window =
            CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kBounds.left, kBounds.top,
                            kBounds.right, kBounds.bottom, Parent.Handle(), nullptr, GetModuleHandleW(nullptr), &Block);
        REQUIRE(Window);
        Object.Window = Window;
    }

    HWND Engine() const { return GetDlgItem(Window, IDC_ENGINE); }

    template <typename... Arguments>
    HostResult Call(Export ordinal, const Arguments&... arguments) {
        return Object.Call(ordinal, arguments...);
    }

    ParentWindow Parent;
    HostObject Object;
    RtcCreateBlock Block{};  // as the control wrote it back
    HWND Window = nullptr;
};
