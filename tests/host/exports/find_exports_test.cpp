// Searching a control's text as the host's program does: a first search and the ones that repeat it.
#include <doctest/doctest.h>

#include "tests/host/exports/text_control.h"

TEST_CASE("a first search starts at the document's edge, and the next one goes on from the hit") {
    TextControl control;
    // Columns count from 1: "world" stands at 7 and 19, "wide" at 14.
    control.Number(Export::rtcReplaceText, L"hello world, wide world");
    // With no search to repeat the answer is -1; a search without a hit answers 0.
    CHECK(control.Number(Export::rtcFindNext) == -1);

    CHECK(control.Number(Export::rtcFind, L"WORLD", 1, 1, 0, 0) == 5);
    CHECK(control.Number(Export::rtcSelectedColumn) == 7);
    CHECK((control.Call(Export::rtcSelectedText).Text == L"world"));
    CHECK(control.Number(Export::rtcFindNext) == 5);
    CHECK(control.Number(Export::rtcSelectedColumn) == 19);
    // The search does not go round to the start after the last hit.
    CHECK(control.Number(Export::rtcFindNext) == 0);

    struct Case {
        const wchar_t* Text;
        i16 Forward, IgnoreCase, WholeWord, FromCaret;
        i32 Answer, Column;
    };
    constexpr Case kCases[] = {
        {L"WORLD", 1, 0, 0, 0, 0, 0}, {L"world", 0, 0, 0, 0, 5, 19}, {L"wor", 1, 0, 1, 0, 0, 0},
        {L"wide", 1, 0, 1, 0, 4, 14}, {L"o", 1, 0, 0, 1, 1, 8},      {L"", 1, 0, 0, 0, -1, 0},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.Text));
        CAPTURE(row.Forward);
        CAPTURE(row.WholeWord);
        // The caret goes to column 6, behind "hello". The row that searches from the caret
        // therefore finds the "o" at 8, not the one at 5.
        control.Number(Export::rtcSelectText, 1, 6, 0, 0);
        CHECK(control.Number(Export::rtcFind, row.Text, row.Forward, row.IgnoreCase, row.WholeWord, row.FromCaret) ==
              row.Answer);
        // Rows without a hit have no column to check; their 0 is a filler.
        if (row.Answer > 0) CHECK(control.Number(Export::rtcSelectedColumn) == row.Column);
    }
}

TEST_CASE("a display-only control selects no hit, and the search answers the hit's length all the same") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"hello world");
    REQUIRE(control.Number(Export::rtc_attrDisplayOnlySet, true) == 0);
    CHECK(control.Number(Export::rtcFind, L"hello", 1, 0, 0, 0) == 5);
    CHECK(control.Number(Export::rtcSelectedLength) == 0);
    CHECK(control.Number(Export::rtcFind, L"world", 1, 0, 0, 0) == 5);
    // The search goes on behind "world" though nothing is selected. Starting over would find the
    // word again and answer 5.
    CHECK(control.Number(Export::rtcFindNext) == 0);
}
