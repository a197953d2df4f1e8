/*
 * Checks the mapping between character index and x in both directions, LineCharToX one way and
 * LineXToChar the other, along with line widths and the spreading of blanks in justified lines.
 * Expected values come from measuring the same text with WidthOf. Alignment, flags and the view's
 * settings are changed between calls, and the justified blanks are read from Doc.Justify after a
 * call has filled it.
 */
#include <doctest/doctest.h>

#include "core/fonts/font_realise.h"
#include "core/measure/justify.h"
#include "core/measure/line_position.h"
#include "core/measure/line_width.h"
#include "tests/core/measure/measure_fixture.h"

namespace {

constexpr u16 kArea = 4000;  // the fixture's text width, in device pixels

}  // namespace

TEST_CASE_FIXTURE(MeasureFixture, "A click finds the character under it, rounding to the nearer side") {
    const std::wstring text = L"Wordloom";
    const LineRef line = LineAt(engine, AddParagraph(text));
    // The x of a character's left edge on an unshifted line is the width of all the characters
    // before it.
    const auto x = [&](size_t count) { return WidthOf(text, count).Screen; };
    const int blank = Blank().Screen;
    const struct {
        int X;
        HitRounding Rounding;
        u16 Index;
    } cases[] = {
        {x(2) + 1, HitRounding::Nearest, 2},
        {x(2) + 1, HitRounding::Before, 2},
        {x(3) - 1, HitRounding::Nearest, 3},
        {x(3) - 1, HitRounding::Before, 2},
        {x(2), HitRounding::Nearest, 2},
        {x(2), HitRounding::Before, 2},
        {0, HitRounding::Nearest, 0},
        // Past the text, positions are blanks.
        {x(8) + 3 * blank + 1, HitRounding::Before, 11},
        {x(8) + 4 * blank - 1, HitRounding::Nearest, 12},
    };
    for (const auto& [at, rounding, index] : cases) {
        CAPTURE(at);
        CAPTURE(static_cast<int>(rounding));
        const LineHit hit = LineXToChar(engine, line, at, rounding);
        CHECK(hit.Index == index);
        // The hit returns the x of the character's edge, not the x that was clicked.
        CHECK(hit.ScreenX == LineCharToX(engine, line, index));
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "Past the document's end a click stops at the text unless it asks for no rounding") {
    // The run has length 1, so Nearest stops at index 1 however far right the click is, while
    // Before counts on into the blanks.
    GiveClosingLineRun();
    const LineRef closing = LineAt(engine, kClosingLine);
    CHECK(LineXToChar(engine, closing, 500, HitRounding::Nearest).Index == 1);
    CHECK(LineXToChar(engine, closing, 500, HitRounding::Before).Index > 1);
}

TEST_CASE_FIXTURE(MeasureFixture, "A character's x counts the indent, the scroll offset and the alignment") {
    const std::wstring text = L"abc";
    const LineAddr at = AddParagraph(text);
    const int width = WidthOf(text, 3).Screen;
    const int blank = Blank().Screen;
    // The text width is kept in device pixels but x is in screen pixels, so the area is converted
    // before the two are compared.
    const int area = UnscaleByFactorX(engine.Device().Scale(), kArea);
    const LineRef line = LineAt(engine, at);
    CHECK(LineCharToX(engine, line, 2) == WidthOf(text, 2).Screen);
    CHECK(LineCharToX(engine, line, 5) == width + 2 * blank);
    View.HScrollOffset = 7;
    CHECK(LineCharToX(engine, line, 0) == -7);
    // Left at 7, the offset would be taken from every shift expected below.
    View.HScrollOffset = 0;

    const struct {
        Alignment Align;
        u16 TextWidth;
        int Expected;
    } cases[] = {
        {Alignment::Right, kArea, area - width - 1},
        {Alignment::Centre, kArea, (area - width) / 2},
        // Narrower than its area by exactly one pixel: no shift.
        {Alignment::Right, static_cast<u16>(ScaleByFactorX(engine.Device().Scale(), width + 1)), 0},
    };
    for (const auto& [align, textWidth, expected] : cases) {
        CAPTURE(static_cast<int>(align));
        View.TextWidthPx = textWidth;
        LineAt(engine, at)->SetAlign(align);
        const int shift = LineCharToX(engine, line, 0);
        CHECK(shift == expected);
        // The alignment's shift is part of the x passed in, and the hit gives the same shift back
        // as its slack.
        const LineHit hit = LineXToChar(engine, line, shift + WidthOf(text, 1).Screen, HitRounding::Nearest);
        CHECK(hit.Index == 1);
        CHECK(hit.Slack.Screen == expected);
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "A justified line spreads its blanks to the right indent, its last blank excepted") {
    const std::wstring text = L"aa bb cc";
    const LineAddr at = AddParagraph(text);
    {
        LineRef line = LineAt(engine, at);
        line->SetAlign(Alignment::Justify);
        // The last line of a paragraph is not spread, so the flag has to be off for justification
        // to take place.
        line->Set(LineFlag::ParagraphEnd, false);
    }
    const LineRef line = LineAt(engine, at);
    CHECK(LineCharToX(engine, line, 8) == UnscaleByFactorX(engine.Device().Scale(), kArea));
    REQUIRE(Doc.Justify.Spaces.size() == 2);
    CHECK(Doc.Justify.Spaces[0].Index == 2);
    CHECK(Doc.Justify.Spaces[1].Index == 5);
    // On the device the line fills the area exactly; the screen value above is that width scaled
    // down.
    CHECK(LineMeasureWidth(engine, line, 8).Device == kArea);
    // Between the blanks the text keeps its own widths.
    CHECK(LineCharToX(engine, line, 5) - LineCharToX(engine, line, 3) == WidthOf(L"bb", 2).Screen);

    // The last line of a paragraph keeps its blanks as they are.
    LineAt(engine, at)->Set(LineFlag::ParagraphEnd);
    CHECK(LineCharToX(engine, line, 8) == WidthOf(text, 8).Screen);
}

TEST_CASE_FIXTURE(MeasureFixture, "Justification takes any number of blanks, and blanks of no width keep none") {
    std::wstring text;
    // Each round adds two characters, so blank number k, counted from 0, stands at 2k + 1. The
    // last of the 3700 is at 2 * 3699 + 1 = 7399.
    for (int word = 0; word < 3700; ++word) text += L"i ";
    text += L"i";
    const LineAddr at = AddParagraph(text);
    {
        LineRef line = LineAt(engine, at);
        line->SetAlign(Alignment::Justify);
        line->Set(LineFlag::ParagraphEnd, false);
    }
    const LineRef line = LineAt(engine, at);
    LineJustifySpaces(engine, line);
    REQUIRE(Doc.Justify.Spaces.size() == 3700);
    CHECK(Doc.Justify.Spaces.back().Index == 7399);

    const LineAddr narrow = AddParagraph(L"a b");
    {
        LineRef spread = LineAt(engine, narrow);
        spread->SetAlign(Alignment::Justify);
        spread->Set(LineFlag::ParagraphEnd, false);
        VMemView<FontRec> record = FontTableLockRecord(engine, Font);
        // Both halves of the font record are cleared, since the screen and device widths of a
        // blank are justified separately.
        record->Screen().Widths[L' '] = 0;
        record->Device().Widths[L' '] = 0;
    }
    LineJustifySpaces(engine, LineAt(engine, narrow));
    // A blank without width still gets its entry in the table, but takes none of the room left on
    // the line.
    REQUIRE(Doc.Justify.Spaces.size() == 1);
    CHECK(Doc.Justify.Spaces[0].ScreenJustified == 0);
    CHECK(Doc.Justify.Spaces[0].DeviceJustified == 0);
}

TEST_CASE_FIXTURE(MeasureFixture,
                  "Every blank of a justified line keeps at least its own width, and together they fill it") {
    std::wstring text = L"ab";
    // The text grows by one word a round, so the spare room is shared among 1 to 59 blanks.
    // Divisions that leave a remainder are covered too, and the sums below would show a lost
    // pixel.
    for (int words = 2; words <= 60; ++words) {
        text += L" ab";
        CAPTURE(words);
        const LineAddr at = AddParagraph(text);
        {
            LineRef line = LineAt(engine, at);
            line->SetAlign(Alignment::Justify);
            line->Set(LineFlag::ParagraphEnd, false);
        }
        LineJustifySpaces(engine, LineAt(engine, at));
        // The document has a single table, so it is read right after the call for this round's
        // paragraph.
        const JustifyTable& table = Doc.Justify;
        REQUIRE(table.Spaces.size() == static_cast<size_t>(words - 1));
        u64 screen = 0;
        u64 device = 0;
        for (const JustifySpace& blank : table.Spaces) {
            CHECK(blank.ScreenJustified >= blank.ScreenNatural);
            CHECK(blank.DeviceJustified >= blank.DeviceNatural);
            screen += blank.ScreenJustified;
            device += blank.DeviceJustified;
        }
        // The justified widths have to add up to the natural widths plus the spare room exactly,
        // with nothing lost to rounding.
        CHECK(screen == u64{table.ScreenBlanks} + table.ScreenExtra);
        CHECK(device == u64{table.DeviceBlanks} + table.DeviceExtra);
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "A line's width leaves out the blank of a soft wrap, and the widest line is found") {
    const LineAddr wrapped = AddParagraph(L"ab ");
    // Without the flag the line ends in a soft wrap and its trailing blank is not counted. The
    // same text in the next paragraph keeps the flag, and its blank counts.
    LineAt(engine, wrapped)->Set(LineFlag::ParagraphEnd, false);
    const LineAddr hard = AddParagraph(L"ab ");
    AddParagraph(L"Wordloom");
    CHECK(LineMeasureWidth(engine, LineAt(engine, wrapped), 3) == WidthOf(L"ab", 2));
    CHECK(LineMeasureWidth(engine, LineAt(engine, hard), 3) == WidthOf(L"ab ", 3));
    CHECK(LineMeasureWidth(engine, LineAt(engine, hard), 0) == PixelPair{});
    GiveClosingLineRun();
    CHECK(DocMaxLineWidth(engine) == WidthOf(L"Wordloom", 8).Screen);
}
