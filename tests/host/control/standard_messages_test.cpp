// The control window's standard messages, as a host sends them: the selected text, the size limits and what goes on
// to the engine.
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <string>

#include "include/control_events.h"
#include "tests/host/control/plain_control.h"

namespace {

constexpr wchar_t kUntouched = L'#';
using TextBuffer = std::array<wchar_t, 16>;

TextBuffer Filled() {
    TextBuffer buffer;
    buffer.fill(kUntouched);
    return buffer;
}

std::wstring Shown(const TextBuffer& buffer) {
    std::wstring text;
    for (const wchar_t c : buffer) text += c == L'\0' ? L'0' : c;
    return text;
}

}  // namespace

TEST_CASE("WM_GETTEXT gives the selection in at most wParam characters, and answers 0") {
    struct Case {
        WPARAM Capacity;
        WPARAM Selected;  // from the start of "abcdefghijklmn"
        const wchar_t* Expected;
    };
    constexpr Case kCases[] = {
        {5, 10, L"abcde###########"},   // cut, with no terminator
        {8, 3, L"abc00000########"},    // shorter: padded with zeros to wParam
        {5, 0, L"00000###########"},    // no selection: emptied
        {0, 10, L"################"},   // no room: untouched
        {10, 10, L"abcdefghij######"},  // exactly full: no terminator either
    };
    PlainControl control;
    control.Write(L"abcdefghijklmn");
    for (const Case& row : kCases) {
        CAPTURE(row.Capacity);
        CAPTURE(row.Selected);
        control.Select(0, row.Selected);
        TextBuffer buffer = Filled();
        CHECK(control.Send(WM_GETTEXT, row.Capacity, reinterpret_cast<LPARAM>(buffer.data())) == 0);
        CHECK(Shown(buffer) == row.Expected);
    }
    CHECK(control.Send(WM_GETTEXT, 5, 0) == 0);
}

TEST_CASE("the control can be sized freely, erases nothing itself, and passes text and clipboard messages on") {
    PlainControl control;
    MINMAXINFO limits{};
    limits.ptMaxTrackSize = {1, 1};
    limits.ptMinTrackSize = {100, 100};
    CHECK(control.Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits)) == 0);
    CHECK(limits.ptMinTrackSize.x == 0);
    CHECK(limits.ptMinTrackSize.y == 0);
    CHECK(limits.ptMaxTrackSize.x == 32767);
    CHECK(limits.ptMaxTrackSize.y == 32767);
    CHECK(control.Send(WM_ERASEBKGND) == 0);

    for (const wchar_t c : std::wstring(L"note")) control.Send(WM_CHAR, c);
    CHECK(control.Send(WM_GETTEXTLENGTH) == SendMessageW(control.Engine(), WM_GETTEXTLENGTH, 0, 0));
    CHECK(control.Send(WM_GETTEXTLENGTH) >= 4);
    control.Select(0, 4);
    control.Send(WM_CUT);
    control.Select(0, 0);
    wchar_t text[8]{};
    control.Send(WM_GETTEXT, 8, reinterpret_cast<LPARAM>(text));
    CHECK(std::wstring(text).empty());
    control.Send(WM_PASTE);
    control.Select(0, 4);
    control.Send(WM_GETTEXT, 8, reinterpret_cast<LPARAM>(text));
    CHECK(std::wstring(text) == L"note");
}

TEST_CASE("the focus goes on to the engine, and the parent hears of it") {
    PlainControl control;
    SetFocus(nullptr);
    control.Parent().TakeNotifications();
    SetFocus(control.Window());
    CHECK(GetFocus() == control.Engine());
    CHECK(control.Parent().CountOf(RCN_SETFOCUS) >= 1);
    control.Parent().TakeNotifications();
    control.Send(WM_KILLFOCUS);
    CHECK(control.Parent().TakeNotifications() == Notifications{{0, RCN_KILLFOCUS}});
}
