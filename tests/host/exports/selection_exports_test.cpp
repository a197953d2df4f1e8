// Selecting, reading the selection and the caret, and the lines of a control, as the host's program does.
#include <doctest/doctest.h>

#include "include/control_messages.h"
#include "include/engine/pane_messages.h"
#include "tests/host/exports/text_control.h"

namespace {

struct Position {
    i32 StartLine = -9, StartColumn = -9, EndLine = -9, EndColumn = -9;
    bool operator==(const Position&) const = default;
};

doctest::String toString(const Position& p) {
    return doctest::toString(p.StartLine) + "," + doctest::toString(p.StartColumn) + "," +
           doctest::toString(p.EndLine) + "," + doctest::toString(p.EndColumn);
}

Position PositionOf(TextControl& control) {
    Position position;
    const HostResult result = control.Call(Export::rtcPosition, &position.StartLine, &position.StartColumn,
                                           &position.EndLine, &position.EndColumn);
    CHECK(result.Flags == VMF_ENUM);
    CHECK(result.Type == VMT_BAND);
    CHECK(result.Number == 0);
    return position;
}

std::optional<std::wstring> SelectedText(TextControl& control) {
    return control.Call(Export::rtcSelectedText).Text;
}

}  // namespace

TEST_CASE("a range selected by lines and columns reads back as text, as a length and as its two ends") {
    TextControl control;
    CHECK(control.Number(Export::rtcReplaceText, L"hello world") == 11);
    CHECK(control.Number(Export::rtcSelectText, 1, 7, 1, 11) == 5);

    const HostResult text = control.Call(Export::rtcSelectedText);
    CHECK(text.Flags == 0x0D00);
    CHECK(text.Type == 6);
    CHECK((text.Text == L"world"));
    CHECK(control.Number(Export::rtcSelectedLength) == 5);
    // The anchor is the far end, and the earlier end has its column counted on by one.
    CHECK(PositionOf(control) == Position{1, 11, 1, 7});
    CHECK(control.Number(Export::rtcSelectedStart) == 12);
    CHECK(control.Number(Export::rtcSelectedColumn) == 7);

    // The end mark of the document counts.
    CHECK(control.Number(Export::rtcSelectTextAll) == 12);
    CHECK((SelectedText(control) == L"hello world"));

    CHECK(control.Number(Export::rtcFind, L"WORLD", 1, 1, 0, 0) == 5);
    CHECK((SelectedText(control) == L"world"));
    CHECK(control.Number(Export::rtcFindNext) == 0);
}

TEST_CASE("the ends of a range may come in either order and the lines beyond the document are its last") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"first line\r\nsecond line\r\nthird");
    struct Case {
        i32 StartLine, StartColumn, EndLine, EndColumn;
        i32 Answer;
        const wchar_t* Selected;
    };
    constexpr Case kCases[] = {
        {2, 3, 2, 3, 1, L"c"},
        {2, 5, 2, 3, 3, L"con"},
        {1, 7, 2, 6, 12, L"line\r\nsecond"},
        {2, 6, 1, 7, 12, L"line\r\nsecond"},
        {3, 1, 9, 3, 3, L"thi"},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.StartLine);
        CAPTURE(row.StartColumn);
        CAPTURE(row.EndLine);
        CAPTURE(row.EndColumn);
        CHECK(control.Number(Export::rtcSelectText, row.StartLine, row.StartColumn, row.EndLine, row.EndColumn) ==
              row.Answer);
        CHECK((SelectedText(control) == row.Selected));
    }
}

TEST_CASE("an end line of 0 with end column 0 only places the caret, and other ends without a line are refused") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"one\r\ntwo words");
    CHECK(control.Number(Export::rtcSelectText, 2, 5, 0, 0) == 1);
    CHECK(control.Number(Export::rtcSelectedLine) == 2);
    CHECK(control.Number(Export::rtcSelectedColumn) == 5);
    CHECK(control.Number(Export::rtcSelectedLength) == 0);
    CHECK((SelectedText(control) == L""));
    // Without a selection only the start pair is written, with the caret.
    CHECK(PositionOf(control) == Position{2, 5, 0, 0});

    struct Refused {
        i32 StartLine, StartColumn, EndLine, EndColumn;
    };
    constexpr Refused kRefused[] = {{2, 5, 0, 4}, {2, 5, 2, 0},  {0, 1, 1, 1},
                                    {1, 0, 1, 1}, {1, 1, -1, 1}, {1, 1, 1, -1}};
    for (const Refused& row : kRefused) {
        CAPTURE(row.EndLine);
        CAPTURE(row.EndColumn);
        CHECK(control.Number(Export::rtcSelectText, row.StartLine, row.StartColumn, row.EndLine, row.EndColumn) == -1);
        CHECK(control.Number(Export::rtcSelectedColumn) == 5);
    }
}

TEST_CASE("the caret line is measured, read and selected from its start") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"alpha\r\nbeta gamma");
    CHECK(control.Number(Export::rtcLineCount) == 2);
    control.Number(Export::rtcSelectText, 2, 7, 0, 0);
    CHECK(control.Number(Export::rtcLineLength) == 10);
    CHECK((control.Call(Export::rtcTextLine).Text == L"beta gamma"));
    CHECK(control.Number(Export::rtcSelectTextWord) == 5);
    CHECK((SelectedText(control) == L"gamma"));
    CHECK(control.Number(Export::rtcSelectTextLine) == 10);
    CHECK((SelectedText(control) == L"beta gamma"));
    CHECK(control.Number(Export::rtcSelectedLine) == 2);
}

TEST_CASE("a band switches the edit target through the control, and only to a pane that exists") {
    for (const BOOL headerFooter : {FALSE, TRUE}) {
        CAPTURE(headerFooter);
        TextControl control([headerFooter](RtcCreateBlock& block) { block.HeaderFooter = headerFooter; });
        control.Number(Export::rtcReplaceText, L"body");
        int switches = 0;
        const WindowHook hook(control.Window, [&switches](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == RCM_PARTHEADER || message == RCM_PARTFOOTER) ++switches;
            return std::nullopt;
        });
        for (const i16 band : {1, 2, 5}) control.Call(Export::rtcSelectTextAll, band);
        CHECK(switches == (headerFooter ? 2 : 0));
        if (headerFooter) continue;
        // What the host types next goes on into the body.
        CHECK(SendMessageW(control.Engine(), WLM_GETEDITTARGET, 0, 0) == 0);
        control.Number(Export::rtcSelectText, 1, 5, 0, 0, 2);
        CHECK(control.Number(Export::rtcReplaceText, L" text") == 5);
        CHECK(control.Text() == L"body text");
    }
}

TEST_CASE("two references receive the caret, and a control that has no window leaves zeros in them") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"abc");
    control.Number(Export::rtcSelectText, 1, 1, 1, 2);
    i32 line = -1;
    i32 column = -1;
    CHECK(control.Call(Export::rtcPosition, &line, &column).Number == 0);
    CHECK(line == 1);
    CHECK(column == 1);

    HostObject bare;  // a control whose window is not made yet
    const HostResult result = bare.Call(Export::rtcPosition, &line, &column);
    CHECK(line == 0);
    CHECK(column == 0);
    CHECK(result.Type == VMT_BAND);
}
