// The clipboard as a test sees it: which formats it holds, its text, and text put there by the test.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "tests/view/engine_window.h"

inline UINT FragmentFormat() {
    return RegisterClipboardFormatW(L"Wordloom");
}

inline UINT RtfFormat() {
    return RegisterClipboardFormatW(L"Rich Text Format");
}

// The clipboard stays open for the scope, by `owner` or by no window.
class OpenedForTest {
public:
    explicit OpenedForTest(HWND owner = nullptr) { REQUIRE(OpenClipboard(owner)); }
    ~OpenedForTest() { CloseClipboard(); }
    OpenedForTest(const OpenedForTest&) = delete;
    OpenedForTest& operator=(const OpenedForTest&) = delete;
};

inline std::set<UINT> ClipboardFormats() {
    const OpenedForTest open;
    std::set<UINT> formats;
    for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) formats.insert(format);
    return formats;
}

inline std::wstring ClipboardText() {
    const OpenedForTest open;
    const HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const auto* text = block ? static_cast<const wchar_t*>(GlobalLock(block)) : nullptr;
    if (!text) return L"<none>";
    std::wstring copy(text, wcsnlen(text, GlobalSize(block) / sizeof(wchar_t)));
    GlobalUnlock(block);
    return copy;
}

// A movable block holding the text and its NUL.
inline HGLOBAL TextBlock(std::wstring_view text) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    REQUIRE(block);
    auto* characters = static_cast<wchar_t*>(GlobalLock(block));
    std::memcpy(characters, text.data(), text.size() * sizeof(wchar_t));
    characters[text.size()] = L'\0';
    GlobalUnlock(block);
    return block;
}

// Empties the clipboard as `owner` and leaves the text there alone.
inline void PutClipboardText(HWND owner, std::wstring_view text) {
    const OpenedForTest open(owner);
    EmptyClipboard();
    REQUIRE(SetClipboardData(CF_UNICODETEXT, TextBlock(text)));
}

// A movable block holding a copy of the record, as the clipboard messages take their data.
template <typename Record>
HGLOBAL RecordBlock(const Record& record) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(Record));
    REQUIRE(block);
    std::memcpy(GlobalLock(block), &record, sizeof(Record));
    GlobalUnlock(block);
    return block;
}

// Empties the clipboard as `owner`, so that no engine window remembers a copy any longer.
inline void EmptyClipboardAs(HWND owner) {
    const OpenedForTest open(owner);
    EmptyClipboard();
}

inline HWND CompanionOf(const EngineWindow& engine) {
    return GetDlgItem(engine.Window(), IDC_CLIPBOARDCOMPANION);
}
