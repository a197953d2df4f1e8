// Undo, the clipboard, replacing text and RTF, as the host's program asks for them.
#include <doctest/doctest.h>

#include <cstring>

#include "include/control_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine_notifications.h"
#include "tests/host/exports/text_control.h"

namespace {

// How many of the engine's clear, copy and cut messages reach it.
struct ClipboardRequests {
    int Clears = 0;
    int Copies = 0;
    int Cuts = 0;
};

WindowHook::Answer Counting(ClipboardRequests& requests) {
    return [&requests](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CLEAR) ++requests.Clears;
        if (message == WM_COPY) ++requests.Copies;
        if (message == WM_CUT) ++requests.Cuts;
        return std::nullopt;
    };
}

// Puts `units` on the clipboard as its Unicode text, exactly as given: without a terminator unless it has one.
void PutClipboardText(std::wstring_view units) {
    REQUIRE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (!units.empty()) {
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, units.size() * sizeof(wchar_t));
        REQUIRE(block);
        std::memcpy(GlobalLock(block), units.data(), units.size() * sizeof(wchar_t));
        GlobalUnlock(block);
        REQUIRE(SetClipboardData(CF_UNICODETEXT, block));
    }
    CloseClipboard();
}

}  // namespace

TEST_CASE("clear, copy and cut answer the selection's length, and without a selection ask nothing of the engine") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"hello world");
    ClipboardRequests requests;
    const WindowHook hook(control.Engine(), Counting(requests));

    control.Number(Export::rtcSelectText, 1, 3, 0, 0);
    CHECK(control.Number(Export::rtcClear) == 0);
    CHECK(control.Number(Export::rtcCopy) == 0);
    CHECK(control.Number(Export::rtcCut) == 0);
    CHECK(requests.Clears + requests.Copies + requests.Cuts == 0);
    CHECK(control.Text() == L"hello world");

    control.Number(Export::rtcSelectText, 1, 1, 1, 6);
    CHECK(control.Number(Export::rtcCopy) == 6);
    CHECK(control.Number(Export::rtcCut) == 6);
    CHECK(control.Text() == L"world");
    CHECK(control.Number(Export::rtcPaste) == 6);
    CHECK(control.Text() == L"hello world");
    control.Number(Export::rtcSelectText, 1, 7, 1, 11);
    CHECK(control.Number(Export::rtcClear) == 5);
    CHECK(control.Text() == L"hello ");
    CHECK(requests.Clears == 1);
    CHECK(requests.Copies == 1);
    CHECK(requests.Cuts == 1);
}

TEST_CASE("a paste answers the length of the clipboard's Unicode text, measured within its block") {
    TextControl control;
    PutClipboardText(L"");
    CHECK(control.Number(Export::rtcPaste) == -1);
    CHECK(control.Text().empty());
    PutClipboardText({L"ab\0cd", 5});
    CHECK(control.Number(Export::rtcPaste) == 2);
    CHECK(control.Text() == L"ab");
    // A text without its terminator ends with its block, at the latest: the answer is what was pasted.
    control.Number(Export::rtcSelectTextAll);
    PutClipboardText(L"abcd");
    const i32 pasted = control.Number(Export::rtcPaste);
    CHECK(pasted == static_cast<i32>(control.Text().size()));
}

TEST_CASE("a range that undo selected again can be read and cleared") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"hello");
    // The host refuses the deletion that the undo asks for, so the inserted text stays selected with the consent flag.
    const WindowHook refuse(control.Window, [](UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wParam) == WLN_DELETEQUERY) return 1;
        return std::nullopt;
    });
    control.Number(Export::rtcUndo);
    REQUIRE(SendMessageW(control.Engine(), WLM_GETCONSENTFLAG, 0, 0) == 1);
    REQUIRE(control.Text() == L"hello");

    CHECK(control.Number(Export::rtcSelectedLength) == 5);
    CHECK((control.Call(Export::rtcSelectedText).Text == L"hello"));
    CHECK(control.Number(Export::rtcCopy) == 5);
    CHECK(control.Number(Export::rtcClear) == 5);
    CHECK(control.Text().empty());
    CHECK(control.Number(Export::rtcPaste) == 5);
    CHECK(control.Text() == L"hello");
}

TEST_CASE("text replaces the selection, and undo takes the newest change back") {
    TextControl control;
    CHECK_FALSE(control.Number(Export::rtcCanUndo));
    CHECK(control.Number(Export::rtcReplaceText, L"one two") == 7);
    control.Number(Export::rtcSelectText, 1, 5, 1, 7);
    CHECK(control.Number(Export::rtcReplaceText, L"three") == 5);
    CHECK(control.Text() == L"one three");
    const HostResult canUndo = control.Call(Export::rtcCanUndo);
    CHECK(canUndo.Number == 1);
    CHECK(canUndo.Type == VMT_BOOLEAN);
    CHECK(control.Number(Export::rtcUndo) != 0);
    CHECK(control.Text() == L"one ");
}

TEST_CASE("RTF comes from the selection, or from the whole document through the control's own messages") {
    TextControl control;
    CHECK((control.Call(Export::rtcCopyRTF).Text == L""));
    control.Number(Export::rtcReplaceText, L"plain words");
    control.Number(Export::rtcSelectText, 1, 7, 1, 11);
    const HostResult selected = control.Call(Export::rtcCopyRTF);
    CHECK(selected.Type == VMT_STRING);
    REQUIRE(selected.Text.has_value());
    CHECK(selected.Text->starts_with(L"{\\rtf"));
    CHECK(selected.Text->find_last_not_of(L"\r\n") == selected.Text->rfind(L'}'));
    CHECK(selected.Text->find(L"words") != std::wstring::npos);
    CHECK(selected.Text->find(L"plain") == std::wstring::npos);
    CHECK((control.Call(Export::rtcCopyRTF, 1).Text == selected.Text));

    constexpr std::wstring_view kDocument = L"{\\rtf1 all}";
    int bodies = 0;
    const WindowHook document(control.Window, [&](UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == RCM_PARTBODY) ++bodies;
        if (message == RCM_COPYRTFSIZE) return kDocument.size();
        if (message == RCM_COPYRTF) kDocument.copy(reinterpret_cast<wchar_t*>(lParam), kDocument.size());
        return std::nullopt;
    });
    CHECK((control.Call(Export::rtcCopyRTF, 0).Text == kDocument));
    CHECK(bodies == 0);
    CHECK((control.Call(Export::rtcCopyRTF, 0, 0).Text == kDocument));
    CHECK(bodies == 1);
}

TEST_CASE("RTF for a band the host does not have is refused with 0 and changes nothing") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"kept");
    CHECK(control.Number(Export::rtcPasteRTF, L"{\\rtf1 lost}", 5) == 0);
    CHECK(control.Text() == L"kept");
}
