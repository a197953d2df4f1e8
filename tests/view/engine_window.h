// An engine window under test: a child of its own parent window, driven by messages.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

#include "include/control_ids.h"
#include "include/engine_messages.h"
#include "include/engine_notifications.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

struct EngineWindow {
    explicit EngineWindow(DWORD style = 0, void* parameter = nullptr)
        : Window(Parent.CreateChild(kEngineClass, IDC_ENGINE, {0, 0, 400, 300}, style, parameter)) {
        REQUIRE(LibraryModule());
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Window, message, wParam, lParam);
    }

    // The codes received since the last call, oldest first.
    std::vector<int> TakeCodes() {
        std::vector<int> codes;
        for (const Notification& notification : Parent.TakeNotifications()) codes.push_back(notification.Code);
        return codes;
    }

    ParentWindow Parent;
    HWND Window;
};

// Whether `part` occurs in `codes` in its order, other codes between.
inline bool InOrder(const std::vector<int>& codes, const std::vector<int>& part) {
    auto from = codes.begin();
    for (const int code : part) {
        from = std::find(from, codes.end(), code);
        if (from == codes.end()) return false;
        ++from;
    }
    return true;
}
