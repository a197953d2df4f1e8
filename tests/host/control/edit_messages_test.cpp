// The edit-control messages of the control window, answered for the engine's caret, line and selection.
#include <doctest/doctest.h>

#include <array>
#include <string>

#include "include/engine/undo_messages.h"
#include "tests/host/control/plain_control.h"

TEST_CASE("EM_GETSEL answers the selection's length in its high word") {
    struct Case {
        WPARAM Selected;
        LRESULT Answer;
    };
    constexpr Case kCases[] = {{5, 0x50000}, {3, 3 * 65536}, {0, 0}};
    PlainControl control;
    control.Write(L"abcdefghij");
    for (const Case& row : kCases) {
        CAPTURE(row.Selected);
        control.Select(1, row.Selected);
        CHECK(control.Send(EM_GETSEL) == row.Answer);
    }
}

TEST_CASE("EM_SETSEL selects from the caret over the high word's characters") {
    PlainControl control;
    control.Write(L"abcdefghij");
    control.Select(2, 0);
    CHECK(control.Send(EM_SETSEL, 0, MAKELPARAM(0, 4)) == 0);
    CHECK(control.Send(EM_GETSEL) == 4 * 65536);
}

TEST_CASE("the caret line's number, length and text, and the line count, come as an edit control gives them") {
    PlainControl control;
    control.Write(L"first\rsecond line\rthird");
    REQUIRE(SendMessageW(control.Engine(), WLM_SETCARETPOS, 0, 0));
    CHECK(control.Send(EM_LINEFROMCHAR, 7) == 0);
    CHECK(control.Send(EM_GETLINECOUNT) == 3);
    REQUIRE(SendMessageW(control.Engine(), WLM_SETCARETPOS, 3, 1));
    CHECK(control.Send(EM_LINEFROMCHAR) == 1);
    CHECK(control.Send(EM_LINELENGTH, 99) == 11);

    std::array<wchar_t, 32> line{};
    line[0] = static_cast<wchar_t>(line.size());
    CHECK(control.Send(EM_GETLINE, 0, reinterpret_cast<LPARAM>(line.data())) == 11);
    CHECK(std::wstring(line.data()) == L"second line");

    // The buffer's first word is its size, and nothing is written past it.
    std::array<wchar_t, 12> small;
    small.fill(L'#');
    small[0] = 4;
    control.Send(EM_GETLINE, 0, reinterpret_cast<LPARAM>(small.data()));
    CHECK(std::wstring(small.data(), 4).substr(0, 3) == L"sec");
    CHECK(small[4] == L'#');
    small[0] = 0;
    CHECK(control.Send(EM_GETLINE, 0, reinterpret_cast<LPARAM>(small.data())) == 0);
    CHECK(small[1] == L'e');
}

TEST_CASE("EM_REPLACESEL types over the selection, and EM_UNDO takes the typing back while EM_CANUNDO says so") {
    PlainControl control;
    CHECK(control.Send(EM_CANUNDO) == 0);
    control.Write(L"a quick fox");
    control.Select(2, 5);
    CHECK(control.Send(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"brown")) == 0);
    CHECK(control.Send(EM_LINELENGTH) == 11);
    CHECK(control.Send(EM_CANUNDO) == 1);
    // The newest record alone: the typing goes, the deletion before it stays.
    CHECK(control.Send(EM_UNDO) == 0);
    CHECK(control.Send(EM_LINELENGTH) == 6);
    CHECK(control.Send(EM_REPLACESEL, 0, 0) == 0);
}
