// Opens the property sheet of what is at a control's caret and works its pages as a person would, inside the
// sheet's own message loop.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/control_messages.h"
#include "include/integers.h"
#include "standin/shared/testing.h"

// Bits of a field's attribute word as its pages show them.
constexpr u16 kRightAligned = 0x0001;
constexpr u16 kTyped = 0x0004;
constexpr u16 kEnabled = 0x0020;
constexpr u16 kHidesLine = 0x0040;
constexpr u16 kFixedWidth = 0x0080;
constexpr u16 kMultiLine = 0x0100;

// What the sheet showed when it opened, and what the caller's steps saw.
struct SheetSeen {
    std::wstring Caption;
    std::vector<std::wstring> Tabs;
};

// Runs `steps`(sheet, first page) in the next sheet; a sheet they leave open is cancelled. `open` shows it.
template <typename Steps, typename Open>
SheetSeen WorkSheet(Steps steps, Open open) {
    SheetSeen seen;
    auto action = [&](HWND sheet) {
        seen.Caption = SheetCaption(sheet);
        seen.Tabs = SheetTabTitles(sheet);
        steps(sheet, PropSheet_GetCurrentPageHwnd(sheet));
    };
    OnNextSheet(action);
    open();
    return seen;
}

// Chooses an entry of a drop-down list and tells the page, as the user's choice would.
inline void ChooseEntry(HWND page, int id, const wchar_t* text) {
    const HWND list = GetDlgItem(page, id);
    const LRESULT index =
        SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    REQUIRE(index != CB_ERR);
    SendMessageW(list, CB_SETCURSEL, index, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Likewise in one of the host's colour lists, whose entries carry their colours.
inline void PickColor(HWND page, int id, COLORREF color) {
    const HWND list = GetDlgItem(page, id);
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    int index = 0;
    while (index < count && static_cast<COLORREF>(SendMessageW(list, CB_GETITEMDATA, index, 0)) != color) ++index;
    REQUIRE(index < count);
    SendMessageW(list, CB_SETCURSEL, index, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

inline std::wstring ChosenEntry(HWND page, int id) {
    const HWND list = GetDlgItem(page, id);
    const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return L"<none>";
    wchar_t text[64]{};
    SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

inline std::vector<std::wstring> Entries(HWND page, int id) {
    const HWND list = GetDlgItem(page, id);
    std::vector<std::wstring> entries;
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        wchar_t text[64]{};
        SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text);
    }
    return entries;
}

inline std::wstring ItemText(HWND page, int id) {
    wchar_t text[512]{};
    GetDlgItemTextW(page, id, text, ARRAYSIZE(text));
    return text;
}

inline void SetItemText(HWND page, int id, const wchar_t* text) {
    REQUIRE(SetDlgItemTextW(page, id, text));
}

inline bool Shown(HWND page, int id) {
    return IsWindowVisible(GetDlgItem(page, id)) != FALSE;
}

inline bool Enabled(HWND page, int id) {
    return IsWindowEnabled(GetDlgItem(page, id)) != FALSE;
}

inline bool Checked(HWND page, int id) {
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

inline void Click(HWND page, int id) {
    SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0);
}

inline void Apply(HWND sheet) {
    PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
}

// Presses a button of the sheet and lets the sheet act on it before going on; the sheet takes a press as a message of
// its own.
inline void PressNow(HWND sheet, int button) {
    PropSheet_PressButton(sheet, button);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
