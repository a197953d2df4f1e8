// Character and paragraph format as the host's program sets and reads it, in the host's own numbers.
#include <doctest/doctest.h>

#include <array>

#include "include/engine/format_messages.h"
#include "tests/host/exports/text_control.h"

TEST_CASE("alignments go to the engine in its numbers and come back in the host's") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"a paragraph");
    struct Case {
        i16 Host;
        LRESULT Engine;
    };
    // Host and engine swap 1 and 2, and agree on 0 and 3.
    constexpr Case kCases[] = {{1, 2}, {2, 1}, {3, 3}, {0, 0}};
    for (const Case& row : kCases) {
        CAPTURE(row.Host);
        CHECK(control.Number(Export::rtcSetAlignment, row.Host) == 1);
        // The engine is asked directly, because a setter and a getter that both left the number
        // untranslated would still agree with each other.
        CHECK(SendMessageW(control.Engine(), WLM_GETALIGNMENT, 0, 0) == row.Engine);
        const HostResult alignment = control.Call(Export::rtcGetAlignment);
        CHECK(alignment.Number == row.Host);
        CHECK(alignment.Flags == 0x0502);
        CHECK(alignment.Type == 0x4001);
    }
    // The last row left 0, so 1 is set first. The refused 4 and -1 must then leave that 1 in
    // place.
    CHECK(control.Number(Export::rtcSetAlignment, 1) == 1);
    CHECK(control.Number(Export::rtcSetAlignment, 4) == -1);
    CHECK(control.Number(Export::rtcSetAlignment, -1) == -1);
    CHECK(control.Number(Export::rtcGetAlignment) == 1);

    CHECK(control.Number(Export::rtcSetSpacing, 2) == 1);
    const HostResult spacing = control.Call(Export::rtcGetSpacing);
    CHECK(spacing.Number == 2);
    CHECK(spacing.Type == VMT_SPACING);
    // A refused spacing likewise keeps the 2 set before.
    CHECK(control.Number(Export::rtcSetSpacing, 3) == -1);
    CHECK(control.Number(Export::rtcGetSpacing) == 2);
}

TEST_CASE("the six styles are set at once and each is read by its host number") {
    TextControl control;
    control.Number(Export::rtcSetTextStyle, 0, 1, 0, 1, 0, 1);
    // The engine holds the styles as bits of one number, in an order of its own. Underline,
    // superscript and strike-out make 0x2A, bits 1, 3 and 5. Bold and italic make 0x05, bits 0 and
    // 2, though they are the first and fifth arguments and the host's styles 0 and 1.
    CHECK(SendMessageW(control.Engine(), WLM_GETCHARSTYLE, 0, 0) == 0x2A);
    // One call decides all six styles: those passed as 0 are taken off, so the number becomes 0x05
    // and not 0x2F.
    CHECK(control.Number(Export::rtcSetTextStyle, 1, 0, 0, 0, 1, 0) == 1);
    CHECK(SendMessageW(control.Engine(), WLM_GETCHARSTYLE, 0, 0) == 0x05);
    CHECK(control.Number(Export::rtcGetText, 0) == 1);
    CHECK(control.Number(Export::rtcGetText, 1) == 1);
    CHECK(control.Number(Export::rtcGetText, 5) == 0);

    // Argument order: bold, underline, subscript, superscript, italic, strike-out. Style numbers: bold, italic,
    // strike-out, subscript, superscript, underline.
    struct Case {
        std::array<i16, 6> Arguments;
        i16 Style;
    };
    // Each row turns on a single style. Bold and italic are missing here because they were read
    // above.
    constexpr Case kCases[] = {
        {{0, 1, 0, 0, 0, 0}, 5}, {{0, 0, 0, 0, 0, 1}, 2}, {{0, 0, 1, 0, 0, 0}, 3}, {{0, 0, 0, 1, 0, 0}, 4}};
    for (const Case& row : kCases) {
        CAPTURE(row.Style);
        const auto& [bold, underline, subscript, superscript, italic, strikeOut] = row.Arguments;
        control.Number(Export::rtcSetTextStyle, bold, underline, subscript, superscript, italic, strikeOut);
        // The loop runs one past each end of the host's numbers, 0 to 5; -1 and 6 answer 0.
        // Reading every style also shows that the one from the row before is gone.
        for (i16 style = -1; style <= 6; ++style) {
            CAPTURE(style);
            CHECK(control.Number(Export::rtcGetText, style) == (style == row.Style ? 1 : 0));
        }
    }
}

TEST_CASE("a colour set for the text reads back, and the styles stay as they were") {
    TextControl control;
    control.Number(Export::rtcSetTextStyle, 0, 1, 0, 0, 0, 0);
    CHECK(control.Number(Export::rtcSetTextColor, RGB(255, 0, 0)) == 1);
    CHECK(control.Number(Export::rtcGetTextColor) == static_cast<i32>(RGB(255, 0, 0)));
    // Style 5 is the underline set at the top, so the colour was changed without clearing it.
    CHECK(control.Number(Export::rtcGetText, 5) == 1);
}

TEST_CASE("the indents of the caret paragraph are set and read in document units") {
    TextControl control;
    control.Number(Export::rtcReplaceText, L"an indented paragraph");
    // Setting 1 is the left indent, 2 the right one and 0 that of the first line.
    CHECK(control.Number(Export::rtcGetParagraphSetting, 1) == 0);
    CHECK(control.Number(Export::rtcGetParagraphSetting, 2) == 0);

    CHECK(control.Number(Export::rtcSetParagraphSetting, 1, 500) == 1);
    CHECK(control.Number(Export::rtcSetParagraphSetting, 0, 250) == 1);
    CHECK(control.Number(Export::rtcSetParagraphSetting, 2, 300) == 1);
    CHECK(control.Number(Export::rtcGetParagraphSetting, 1) == 500);
    CHECK(control.Number(Export::rtcGetParagraphSetting, 0) == 250);
    CHECK(control.Number(Export::rtcGetParagraphSetting, 2) == 300);

    // The first-line indent counts from the left one, and stays where it stood when the left one moves.
    CHECK(control.Number(Export::rtcSetParagraphSetting, 1, 100) == 1);
    // The first line stood at 500 + 250 = 750. With the left indent at 100 it stays there, so its
    // own indent becomes 750 - 100 = 650.
    CHECK(control.Number(Export::rtcGetParagraphSetting, 0) == 650);

    // 3 names no indent and reads as 0.
    CHECK(control.Number(Export::rtcGetParagraphSetting, 3) == 0);
}

TEST_CASE("the selected paragraphs take the caret paragraph's indents, with the one set, or as they are") {
    struct Case {
        i16 Setting;
        i32 Value;
        // In the first row the left indent goes from 0 to 500 while the first line stays at 0, so
        // its indent becomes 0 - 500 = -500.
        i32 Left, FirstLine, Right;  // of the second paragraph afterwards
    };
    constexpr Case kCases[] = {
        {1, 500, 500, -500, 0},
        {2, 300, 0, 0, 300},
        {0, 250, 0, 250, 0},
        {3, 100, 0, 0, 0},  // no indent of the host's: none set, but the block goes back all the same
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Setting);
        TextControl control;
        control.Number(Export::rtcReplaceText, L"first\r\nsecond");
        control.Number(Export::rtcSelectText, 2, 1, 0, 0);
        // The second paragraph gets indents that the first lacks. Where a row expects 0, the 800
        // or 700 must have been overwritten by the caret paragraph's values; setting one indent
        // alone would leave the others standing.
        REQUIRE(control.Number(Export::rtcSetParagraphSetting, 1, 800) == 1);
        REQUIRE(control.Number(Export::rtcSetParagraphSetting, 2, 700) == 1);
        // The caret stays at the start, in the first paragraph.
        control.Number(Export::rtcSelectText, 1, 1, 2, 3);
        CHECK(control.Number(Export::rtcSetParagraphSetting, row.Setting, row.Value) == 1);
        // Indents are read from the caret paragraph, so the caret has to move to the second one
        // first.
        control.Number(Export::rtcSelectText, 2, 1, 0, 0);
        CHECK(control.Number(Export::rtcGetParagraphSetting, 1) == row.Left);
        CHECK(control.Number(Export::rtcGetParagraphSetting, 0) == row.FirstLine);
        CHECK(control.Number(Export::rtcGetParagraphSetting, 2) == row.Right);
    }
}
