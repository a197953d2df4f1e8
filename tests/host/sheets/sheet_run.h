// Opens a control's own sheet by request and lets a test act in it as a user would, then reports what the request
// answered.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/control_messages.h"
#include "standin/shared/testing.h"

struct SheetRun {
    LRESULT Result = 0;
    bool Shown = false;
};

// `act` is given the sheet once its first page is up; a sheet it leaves open is cancelled.
template <typename Action>
SheetRun RunControlSheet(HWND control, Action act) {
    SheetRun run;
    auto hook = [&](HWND sheet) {
        run.Shown = true;
        act(sheet);
    };
    OnNextSheet(hook);
    run.Result = SendMessageW(control, RCM_CONTROLPROPERTIES, 0, 0);
    return run;
}

inline bool Checked(HWND page, int item) {
    return IsDlgButtonChecked(page, item) == BST_CHECKED;
}

inline void Click(HWND page, int item) {
    SendDlgItemMessageW(page, item, BM_CLICK, 0, 0);
}

inline std::wstring ItemText(HWND page, int item) {
    wchar_t text[512]{};
    GetDlgItemTextW(page, item, text, ARRAYSIZE(text));
    return text;
}

// Types into an edit as the user would, so that the page hears of the change.
inline void Type(HWND page, int item, const std::wstring& text) {
    SetDlgItemTextW(page, item, text.c_str());
}

// The item data of a list's selection, -1 without one.
inline LRESULT ChosenData(HWND page, int item) {
    const LRESULT chosen = SendDlgItemMessageW(page, item, CB_GETCURSEL, 0, 0);
    return chosen == CB_ERR ? -1 : SendDlgItemMessageW(page, item, CB_GETITEMDATA, chosen, 0);
}

inline std::wstring ChosenText(HWND page, int item) {
    const LRESULT chosen = SendDlgItemMessageW(page, item, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR) return L"(none)";
    wchar_t text[256]{};
    SendDlgItemMessageW(page, item, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(text));
    return text;
}

// Chooses the list's entry at `index` as the user would.
inline void ChooseAt(HWND page, int item, LRESULT index) {
    REQUIRE(index != CB_ERR);
    SendDlgItemMessageW(page, item, CB_SETCURSEL, index, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(item, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(page, item)));
}

inline void Choose(HWND page, int item, const std::wstring& text) {
    ChooseAt(page, item,
             SendDlgItemMessageW(page, item, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(text.c_str())));
}

inline void ChooseData(HWND page, int item, LRESULT data) {
    LRESULT index = SendDlgItemMessageW(page, item, CB_GETCOUNT, 0, 0) - 1;
    while (index >= 0 && SendDlgItemMessageW(page, item, CB_GETITEMDATA, index, 0) != data) --index;
    ChooseAt(page, item, index < 0 ? CB_ERR : index);
}

inline std::vector<std::wstring> ListTexts(HWND page, int item) {
    std::vector<std::wstring> texts;
    const LRESULT count = SendDlgItemMessageW(page, item, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        wchar_t text[256]{};
        SendDlgItemMessageW(page, item, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}
