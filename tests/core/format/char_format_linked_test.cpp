/*
 * Checks how the runs of a line take their formats, from three sides: characters typed at the
 * caret, a format applied to a stretch of columns, and the format the caret picks up from where it
 * stands. The current format lives in View as style, font and colour; typing and applying read it
 * from there, and a caret update writes it back. Most cases build a line from run specs, make one
 * change and compare the whole run list, so a run left split or wrongly joined shows at once. The
 * notification case runs a second engine over the same state, with a window whose parent records
 * what it is told.
 */
#include <doctest/doctest.h>

#include "core/document/line_storage.h"
#include "core/fonts/font_table.h"
#include "core/format/caret_format.h"
#include "core/format/char_format.h"
#include "core/format/color_table.h"
#include "core/format/run_format.h"
#include "include/engine_notifications.h"
#include "tests/core/fonts/font_fixture.h"
#include "tests/support/check_document.h"
#include "tests/support/parent_window.h"

namespace {

constexpr u8 kBold = 0x01;
constexpr u8 kItalic = 0x04;

class Formats : public FontFixture {
public:
    Formats() {
        REQUIRE(ColorTableReset(engine));
        // Both fonts have size 40, so a change between them is a change of face alone; cases that
        // need another size add a font of their own.
        Tahoma = AddFont(L"Tahoma", 40);
        Courier = AddFont(L"Courier New", 40);
        View.CurFont = Tahoma;
    }

    // The current format as typing gives it.
    void Current(u8 style, u16 font, u8 color = 0) {
        View.CurStyle = style;
        View.CurFont = font;
        View.CurColor = color;
    }

    // Puts characters into a line's text at the caret and gives them the current format.
    void Type(LineAddr at, u16 column, const std::wstring& text) {
        std::wstring whole = TextOfLine(at);
        whole.insert(column, text);
        const std::vector<RunSpec> runs = RunsOfLine(at);
        {
            // The line reference ends with this block, before RunInsertFormatted takes the line by
            // its address.
            LineRef line = LineAt(engine, at);
            // The buffer that comes back must be stored in the line, and the span is asked for
            // only after buffer and Count fit the longer text.
            line->Text = TextBufAlloc(engine, line->Text, static_cast<u16>(whole.size()));
            line->Count = static_cast<u16>(whole.size());
            std::ranges::copy(whole, LineTextOf(engine, *line).Span().begin());
        }
        // RunInsertFormatted is given a line and a length but no column, so the caret must stand
        // at the start of the new characters before the call.
        View.CaretColumn = column;
        REQUIRE(RunInsertFormatted(engine, at, static_cast<u16>(text.size())));
    }

    RunSpec Text(u16 length, u8 style, u16 font) { return {RunType::Text, length, {style, 0, font}}; }

    u16 Tahoma = 0;
    u16 Courier = 0;
};

}  // namespace

TEST_CASE_FIXTURE(Formats, "Typed characters extend a run of the current format, or get a run of their own") {
    const LineAddr line = AddParagraph(L"ab", {Text(2, kBold, Tahoma)});
    Current(kBold, Tahoma);
    // Column 2 is the end of the bold run and the current format equals it, so the run grows from
    // 2 to 3 instead of gaining a neighbour.
    Type(line, 2, L"c");
    CHECK(RunsOfLine(line) == std::vector{Text(3, kBold, Tahoma)});

    Current(kItalic, Tahoma);
    Type(line, 3, L"d");
    CHECK(RunsOfLine(line) == std::vector{Text(3, kBold, Tahoma), Text(1, kItalic, Tahoma)});

    // Nothing stands before column 0, and the run behind it is bold while the current format is
    // italic, so a run of one goes in front.
    Type(line, 0, L"e");
    CHECK(RunsOfLine(line) == std::vector{Text(1, kItalic, Tahoma), Text(3, kBold, Tahoma), Text(1, kItalic, Tahoma)});

    Current(0, Courier);
    // Column 2 lies inside the bold run, which covers columns 1 to 3; it splits into 1 and 2
    // around the new run.
    Type(line, 2, L"f");
    CHECK(RunsOfLine(line) == std::vector{Text(1, kItalic, Tahoma), Text(1, kBold, Tahoma), Text(1, 0, Courier),
                                          Text(2, kBold, Tahoma), Text(1, kItalic, Tahoma)});
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Formats, "A line without runs gets its first run, and the height of its font") {
    const LineAddr line = AddLine(L"", {});
    const FontRec record = Record(Courier);
    // Taken while the line has no runs. The later check expects the full font height on top, so an
    // empty line must have counted nothing until then.
    const Pos64 height = View.DocHeight;
    Current(0, Courier);
    Type(line, 0, L"xy");
    CHECK(RunsOfLine(line) == std::vector{Text(2, 0, Courier)});
    CHECK(LineAt(engine, line)->Ascent == record.Screen().Metrics.tmAscent);
    CHECK(LineAt(engine, line)->Descent == record.Screen().Metrics.tmDescent);
    CHECK(View.DocHeight == height + record.Screen().Metrics.tmHeight);
}

TEST_CASE_FIXTURE(Formats, "A format applied to a stretch splits runs at its ends and joins them again") {
    const LineAddr line = AddParagraph(L"abcde", {Text(5, 0, Tahoma)});
    const FormatMask style = FormatMask::FromWord(0x10);
    View.CurStyle = kBold;
    // The end column is exclusive: 1 to 3 changes columns 1 and 2, and the run of five becomes 1,
    // 2 and 2. With no font request the style comes from View.CurStyle.
    REQUIRE(RangeApplyCharFormat(engine, line, 1, 3, style, nullptr));
    // The bold stretch doesn't keep Tahoma's index; it points at another font record, the bold
    // variant.
    const u16 bold = RunsOfLine(line)[1].Format.Font;
    CHECK(Doc.Fonts->At(bold)->Variant == Flags<CharStyle>{CharStyle::Bold});
    CHECK(RunsOfLine(line) == std::vector{Text(1, 0, Tahoma), Text(2, kBold, bold), Text(2, 0, Tahoma)});
    CHECK(View.CurFont == Tahoma);

    // The middle is bold already; once the ends match it, three equal runs must become one of
    // five.
    REQUIRE(RangeApplyCharFormat(engine, line, 0, 5, style, nullptr));
    CHECK(RunsOfLine(line) == std::vector{Text(5, kBold, bold)});

    // An empty stretch at the line's end succeeds and leaves the runs as they are.
    REQUIRE(RangeApplyCharFormat(engine, line, 5, 5, FormatMask::FromWord(0x20), nullptr));
    CHECK(RunsOfLine(line) == std::vector{Text(5, kBold, bold)});
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Formats, "A size alone keeps each run's face, a face alone each run's size") {
    // The two runs differ in both face and size, so each subcase can show that the property not
    // asked for survives.
    const u16 bigCourier = AddFont(L"Courier New", 80);
    const LineAddr line = AddParagraph(L"abcd", {Text(2, 0, Tahoma), Text(2, 0, bigCourier)});
    // The request carries a size and a face together; the mask passed with it decides which of
    // them is used.
    FontParam request{.Size = 56, .Font = {.lfHeight = 56, .lfCharSet = DEFAULT_CHARSET}};
    std::ranges::copy(std::wstring_view(L"Arial"), request.Font.lfFaceName);

    SUBCASE("size") {
        REQUIRE(RangeApplyCharFormat(engine, line, 0, 4, FormatMask::FromWord(0x82), &request));
        for (const RunSpec& run : RunsOfLine(line)) CHECK(Doc.Fonts->At(run.Format.Font)->Size == 56);
        CHECK(FaceOfAtom(Doc.Fonts->At(RunsOfLine(line)[1].Format.Font)->Face) ==
              FaceOfAtom(Doc.Fonts->At(Courier)->Face));
    }
    SUBCASE("face") {
        REQUIRE(RangeApplyCharFormat(engine, line, 0, 4, FormatMask::FromWord(0x42), &request));
        const std::vector<RunSpec> runs = RunsOfLine(line);
        // Both runs are Arial now, yet sizes 40 and 80 must keep them from being joined.
        REQUIRE(runs.size() == 2);
        CHECK(Doc.Fonts->At(runs[0].Format.Font)->Size == 40);
        CHECK(Doc.Fonts->At(runs[1].Format.Font)->Size == 80);
        CHECK(Doc.Fonts->Compare(runs[0].Format.Font, runs[1].Format.Font) ==
              Flags<FontDifference>{FontDifference::Size});
    }
}

TEST_CASE_FIXTURE(Formats, "The caret takes the format at its column and reports only what changed") {
    ParentWindow parent;
    const HWND child = parent.CreateChild(L"STATIC", 7, {0, 0, 10, 10});
    // Shares all state with the fixture's engine but has a child window, so its notifications
    // reach the recording parent.
    Engine reporting(child, View, Doc, Selection, Find);
    const u16 bigTahoma = AddFont(L"Tahoma", 80);
    const LineAddr line = AddParagraph(
        L"abcdefgh",
        {Text(2, kBold, Tahoma), Text(2, 0, Courier), Text(2, 0, bigTahoma), {RunType::Text, 2, {0, 5, bigTahoma}}});
    View.SetCaretLineAddr(line);
    // Marks the line's tabs as already reported, so no tab notification mixes with the expected
    // ones.
    View.ReportedTabs = LineAt(engine, line)->TabTable;
    // Each call empties the parent's list, so a result holds the notifications of that move alone;
    // calls whose result is dropped only set the starting point.
    const auto moveTo = [&](u16 column) {
        View.CaretColumn = column;
        CaretFormatUpdate(reporting, CaretCharacter::Ignore, CaretStyle::Take);
        return parent.TakeNotifications();
    };
    moveTo(1);
    CHECK(View.CurStyle == kBold);
    // From bold Tahoma to plain Courier both face and style change, which gives one notification
    // for each.
    CHECK(moveTo(3) == Notifications{{7, WLN_FONTINFOCHANGED}, {7, WLN_CHARFORMATCHANGED}});
    CHECK(View.CurFont == Courier);
    moveTo(1);
    // From Tahoma 40 to Tahoma 80 the face stays, so the font part is reported as WLN_FONTCHANGED
    // rather than WLN_FONTINFOCHANGED.
    CHECK(moveTo(5) == Notifications{{7, WLN_FONTCHANGED}, {7, WLN_CHARFORMATCHANGED}});
    // Between two runs the caret takes the format of the character before it: column 4 still reads
    // as Courier, so the move to 5 reports a new face.
    moveTo(4);
    CHECK(moveTo(5) == Notifications{{7, WLN_FONTINFOCHANGED}});
    // Only the colour differs between the last two runs; it is reported as a character format,
    // with no font notification.
    CHECK(moveTo(7) == Notifications{{7, WLN_CHARFORMATCHANGED}});
    CHECK(View.CurColor == 5);
    CHECK(View.CaretHeight == LineAt(engine, line)->Height());
}

TEST_CASE_FIXTURE(Formats,
                  "On the bare closing line the caret takes the format of the line before, and its own height") {
    FillLine(kClosingLine, std::wstring(1, View.MarkChar), {Text(1, 0, Tahoma)});
    const LineAddr line = AddParagraph(L"ab", {Text(2, kBold, Courier)});
    // Gives the line before a height of its own, so the last check can tell which of the two lines
    // the caret's height came from.
    LineAt(engine, line)->Ascent = 40;
    View.SetCaretLineAddr(kClosingLine);
    View.CaretColumn = 0;
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    CHECK(View.CurStyle == kBold);
    CHECK(View.CurFont == Courier);
    CHECK(View.CaretHeight == LineAt(engine, kClosingLine)->Height());
}
