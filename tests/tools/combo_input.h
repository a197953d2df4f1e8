// Types into the field of a combo box and reads it back.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

inline HWND FieldOf(HWND box) {
    return FindWindowExW(box, nullptr, L"Edit", nullptr);
}

// Replaces the text, a character at a time.
inline void TypeInto(HWND box, std::wstring_view text) {
    SendMessageW(FieldOf(box), EM_SETSEL, 0, -1);
    for (const wchar_t character : text) SendMessageW(FieldOf(box), WM_CHAR, character, 0);
}

inline void PressIn(HWND box, WPARAM key) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) SendMessageW(FieldOf(box), message, key, 0);
}

inline std::wstring TextOf(HWND box) {
    wchar_t text[256] = {};
    GetWindowTextW(box, text, 256);
    return text;
}

// Puts the user's decimal separator in the place of the comma.
inline std::wstring WithSeparator(std::wstring number) {
    wchar_t separator[4];
    GetProfileStringW(L"intl", L"sDecimal", L",", separator, 4);
    std::ranges::replace(number, L',', separator[0]);
    return number;
}
