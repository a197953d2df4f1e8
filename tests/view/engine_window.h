// An engine window under test: a child of its own parent window, driven by messages.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "include/control_ids.h"
#include "include/engine_messages.h"
#include "include/engine_notifications.h"
#include "include/reply_cell.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

using Codes = std::vector<int>;

class EngineWindow {
public:
    explicit EngineWindow(DWORD style = 0, void* parameter = nullptr, int id = IDC_ENGINE)
        : window_((LibraryModule(), parent_.CreateChild(kEngineClass, id, {0, 0, 400, 300}, style, parameter))) {}

    HWND Window() const { return window_; }
    ParentWindow& Parent() { return parent_; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(window_, message, wParam, lParam);
    }

    // The notification codes since the last call, oldest first.
    Codes TakeCodes() {
        Codes codes;
        for (const Notification& notification : parent_.TakeNotifications()) codes.push_back(notification.Code);
        return codes;
    }

private:
    ParentWindow parent_;
    HWND window_;
};

// The record that a message fills at lParam, when it answers the record's address.
template <typename Record>
Record FilledBy(const EngineWindow& engine, UINT message) {
    Record record{};
    const LRESULT answer = engine.Send(message, 0, reinterpret_cast<LPARAM>(&record));
    CHECK(answer == reinterpret_cast<LRESULT>(&record));
    return record;
}

// Whether `part` occurs in `codes` in this order, with other codes between.
inline bool InOrder(const Codes& codes, const Codes& part) {
    auto from = codes.begin();
    for (const int code : part) {
        from = std::find(from, codes.end(), code);
        if (from == codes.end()) return false;
        ++from;
    }
    return true;
}

inline bool Contains(const Codes& codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

// The names of the atoms of this process.
inline std::set<std::wstring> AtomNames() {
    std::set<std::wstring> names;
    wchar_t name[256];
    for (UINT atom = MAXINTATOM; atom <= 0xFFFF; ++atom) {
        const UINT length = GetAtomNameW(static_cast<ATOM>(atom), name, 256);
        if (length) names.emplace(name, length);
    }
    return names;
}
