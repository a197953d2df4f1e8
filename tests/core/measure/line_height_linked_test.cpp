/*
 * Compares LineCalcHeight and TextExtentMultiLine with heights worked out from the screen metrics
 * GDI gives for the fixture's font. The line tests store a state on a line, run the calculation
 * and read the result back from the line's Ascent and Descent. The extent test needs no document
 * line and passes its text, style and wrap width directly.
 */
#include <doctest/doctest.h>

#include "core/measure/line_height.h"
#include "tests/core/measure/measure_fixture.h"

namespace {

constexpr u8 kSuper = static_cast<u8>(CharStyle::Superscript);
constexpr u8 kSub = static_cast<u8>(CharStyle::Subscript);

}  // namespace

TEST_CASE_FIXTURE(MeasureFixture, "A line is as high as its tallest run, raised by scripts, spacing and page breaks") {
    const TEXTMETRICW metrics = Record(Font).Screen().Metrics;
    const int ascent = metrics.tmAscent;
    const int descent = metrics.tmDescent;
    // A script run moves by half the ascent less the internal leading: an ascent of 30 with a
    // leading of 5 gives 10. At 0 the script cases could not be told from the plain one.
    const int shift = ascent / 2 - metrics.tmInternalLeading;
    REQUIRE(shift > 0);
    // Spacing works from this base: double asks for 80 and one and a half for 60. The descent
    // stays as it is, so the ascent takes up the difference.
    View.BaseLineHeight = 40;
    const struct {
        const char* Name;
        u8 SecondStyle;
        LineSpacing Spacing;
        bool PageBreak;
        int Ascent;
        int Descent;
    } cases[] = {
        {"plain", 0, LineSpacing::Single, false, ascent, descent},
        {"superscript", kSuper, LineSpacing::Single, false, ascent + shift, descent},
        {"subscript", kSub, LineSpacing::Single, false, ascent, descent + shift},
        {"double spacing", 0, LineSpacing::Double, false, 80 - descent, descent},
        {"one and a half", 0, LineSpacing::OneAndHalf, false, 60 - descent, descent},
        {"manual page break", 0, LineSpacing::Single, true, ascent, descent + 3},
    };
    for (const auto& [name, style, spacing, pageBreak, expectedAscent, expectedDescent] : cases) {
        CAPTURE(std::string_view(name));
        // The first run stays plain while the second carries the style, so the line has to take
        // the larger ascent and descent of the two.
        const LineAddr at = AddParagraph(
            L"ab", {{.Length = 1, .Format = {.Font = Font}}, {.Length = 1, .Format = {.Style = style, .Font = Font}}});
        LineRef line = LineAt(engine, at);
        line->SetSpacing(spacing);
        line->Set(LineFlag::ManualPageBreak, pageBreak);
        CHECK(LineCalcHeight(engine, *line) == expectedAscent + expectedDescent);
        CHECK(line->Ascent == expectedAscent);
        CHECK(line->Descent == expectedDescent);
        // With nothing changed since the first call, the second one reports 0.
        CHECK(LineCalcHeight(engine, *line) == 0);
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "A line without runs keeps its height") {
    LineRef closing = LineAt(engine, kClosingLine);
    // An arbitrary mark: finding 9 again afterwards shows that the call did not write to the line.
    closing->Ascent = 9;
    CHECK(LineCalcHeight(engine, *closing) == 0);
    CHECK(closing->Ascent == 9);
}

TEST_CASE_FIXTURE(MeasureFixture, "A text's extent counts its lines, wrapped at blanks or where a character passes") {
    const FontRec font = Record(Font);
    const int lineHeight = font.Screen().Metrics.tmAscent + font.Screen().Metrics.tmDescent;
    // One pixel more than "ab cd " needs, so the blank still fits and "ef" goes to a second line.
    const int wrap = WidthOf(L"ab cd ", 6).Device + 1;
    const struct {
        const wchar_t* Text;
        int Wrap;
        int Lines;
        std::wstring_view Widest;
    } cases[] = {
        {L"ab cd\r\nef", 0, 2, L"ab cd"},
        {L"ab cd ef", wrap, 2, L"ab cd "},
        {L"ab", wrap, 1, L"ab"},
        // Narrower than any character: each line still takes one.
        {L"abc", 1, 3, {}},
    };
    for (const auto& [text, wrapWidth, lines, widest] : cases) {
        CAPTURE(std::wstring_view(text));
        const TextExtent extent = TextExtentMultiLine(engine, font, text, {}, wrapWidth);
        CHECK(extent.Lines == lines);
        CHECK(extent.Height.Screen == lines * lineHeight);
        if (!widest.empty()) CHECK(extent.Width == WidthOf(widest, widest.size()));
    }
    const int shift = font.Screen().Metrics.tmAscent / 2 - font.Screen().Metrics.tmInternalLeading;
    CHECK(TextExtentMultiLine(engine, font, L"x", CharStyle::Superscript, 0).Height.Screen == lineHeight + shift);
}
