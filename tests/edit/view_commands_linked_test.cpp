/*
 * Calls the view's commands directly on a small document and checks the lines, caret, selection
 * and flags they leave. CommandFixture builds eight lines of known height, joins some into
 * paragraphs and marks the view as ready, which the commands ask for. Paragraph commands work on
 * the selection, or in some cases on the caret's paragraph, so a test first calls Select or
 * PlaceCaret. The last test needs a real child window, because it watches the notifications that
 * reach a parent.
 */
#include <doctest/doctest.h>

#include <initializer_list>

#include "core/document/record_ref.h"
#include "core/measure/line_position.h"
#include "core/units.h"
#include "edit/view_commands.h"
#include "include/engine_notifications.h"
#include "tests/edit/line_view_fixture.h"
#include "tests/support/parent_window.h"

namespace {

constexpr u16 kLineHeight = LineViewFixture::kLineHeight;

// Eight lines of text, 15 pixels high, in a view 20 lines high. Lines 2 and 3, 4 and 5, 6 and 7 are paragraphs of
// two lines; lines 0 and 1 are paragraphs of their own.
class CommandFixture : public LineViewFixture {
public:
    CommandFixture()
        : LineViewFixture({L"line of text", L"line of text", L"line of text", L"line of text", L"line of text",
                           L"line of text", L"line of text", L"line of text"},
                          20) {
        for (const u32 index : {2, 4, 6}) WrapInParagraph(index);
        View.StateFlags.Set(StateFlag::Ready);
    }

    // The line goes on into the next one, which belongs to the same paragraph.
    void WrapInParagraph(u32 index) {
        LineRef line = LineAt(engine, Lines[index]);
        // Wrapped together with ParagraphEnd stands for a typed line break, so the paragraph end
        // has to go for a plain wrap.
        line->Set(LineFlag::ParagraphEnd, false);
        line->Set(LineFlag::Wrapped);
    }

    void Select(TextPos anchor, TextPos end) {
        Selection.AnchorLine = anchor.Line;
        Selection.AnchorColumn = anchor.Column;
        Selection.EndLine = end.Line;
        Selection.EndColumn = end.Column;
        View.StateFlags.Set(StateFlag::Selection);
        PlaceCaret(end.Line, end.Column, static_cast<u16>(end.Line * kLineHeight));
    }

    // The lines whose alignment is right, as a string of 'R' and '.'.
    std::string RightAligned() {
        std::string row;
        // The last entry of Lines is not one of the eight text lines, so the row stops before it.
        for (size_t index = 0; index + 1 < Lines.size(); ++index)
            row += LineAt(engine, Lines[index])->Align() == Alignment::Right ? 'R' : '.';
        return row;
    }
};

}  // namespace

// The bits a mode may touch add up to 0x3303. Assign clears those in 0x1312, which leaves 0x0010,
// and puts in 0x2001, giving 0x2011. Set lets only those bits of 0xFFFF through. The Alignment and
// Spacing modes replace their own field, 0x0003 or 0x0300, and leave the rest alone. The bit
// 0x0010 lies outside and outlives every mode.
TEST_CASE("A paragraph's flag word takes a value by the mode") {
    const struct {
        ParaFlagMode Mode;
        u16 Flags;
        u16 Value;
        u16 Expected;
    } cases[] = {
        {ParaFlagMode::Assign, 0x1312, 0x2001, 0x2011},     // alignment, spacing, protection and screen-only
        {ParaFlagMode::Set, 0x0010, 0xFFFF, 0x3313},        // other bits of the value are left out
        {ParaFlagMode::Clear, 0x3317, 0x1000, 0x2317},      //
        {ParaFlagMode::Alignment, 0x1311, 0x0002, 0x1312},  //
        {ParaFlagMode::Spacing, 0x1311, 0x0200, 0x1211},    //
    };
    for (const auto& [mode, flags, value, expected] : cases) {
        CAPTURE(static_cast<int>(mode));
        CHECK(ParaFlagsModify(flags, value, mode) == expected);
    }
}

TEST_CASE_FIXTURE(CommandFixture, "Alignment over a selection leaves out a last line selected from its start") {
    Select({3, 0}, {6, 0});
    ParaApplyFlags(engine, 1, ParaFlagMode::Alignment, Remeasure::No, WholeParagraph::No);
    CHECK(RightAligned() == "...RRR..");
    // Whole paragraphs reach back to the start of line 3's paragraph, and line 5 ends its own.
    ViewSetParaAlign(engine, 5);
    // The value 5 still means right alignment, since its two low bits are 1.
    CHECK(RightAligned() == "..RRRR..");
}

TEST_CASE_FIXTURE(CommandFixture, "Whole paragraphs take in the rest of a paragraph that the last line shares") {
    WrapInParagraph(5);
    Select({6, 0}, {3, 0});
    ViewSetParaAlign(engine, 1);
    CHECK(RightAligned() == "..RRRRRR");
    CHECK(View.CaretLine == 3);
}

TEST_CASE_FIXTURE(CommandFixture, "Without a selection the caret's paragraph changes, and spacing measures it again") {
    PlaceCaret(5, 2, 5 * kLineHeight);
    ViewSetParaAlign(engine, 1);
    CHECK(RightAligned() == "....RR..");

    const Pos64 height = View.DocHeight;
    const u16 lineHeight = LineAt(engine, Lines[4])->Height();
    ViewSetLineSpacing(engine, 2);
    CHECK(LineAt(engine, Lines[4])->Spacing() == LineSpacing::Double);
    CHECK(LineAt(engine, Lines[5])->Spacing() == LineSpacing::Double);
    CHECK(LineAt(engine, Lines[6])->Spacing() == LineSpacing::Single);
    // What the two lines gained over their 15 pixels each. The document's height must grow by just
    // as much, or it would no longer match its lines.
    const int grown = LineAt(engine, Lines[4])->Height() + LineAt(engine, Lines[5])->Height() - 2 * kLineHeight;
    CHECK(LineAt(engine, Lines[4])->Height() != lineHeight);
    CHECK(View.DocHeight == height + grown);
}

TEST_CASE_FIXTURE(CommandFixture, "Protection and the screen-only flag need a selection and change only its lines") {
    PlaceCaret(1, 0);
    CHECK_FALSE(ViewSetParaEditable(engine, false));
    CHECK_FALSE(LineAt(engine, Lines[1])->Has(LineFlag::Protected));

    Select({1, 2}, {3, 4});
    CHECK(ViewSetParaEditable(engine, false));
    CHECK(ViewSetParaFlag2000(engine, true));
    for (const u32 index : {1, 2, 3}) {
        CAPTURE(index);
        CHECK(LineAt(engine, Lines[index])->Has(LineFlag::Protected));
        CHECK(LineAt(engine, Lines[index])->Has(LineFlag::ScreenOnly));
    }
    CHECK_FALSE(LineAt(engine, Lines[4])->Has(LineFlag::Protected));
    // Lifting the protection must leave the screen-only flag as it is.
    CHECK(ViewSetParaEditable(engine, true));
    CHECK_FALSE(LineAt(engine, Lines[2])->Has(LineFlag::Protected));
    CHECK(LineAt(engine, Lines[2])->Has(LineFlag::ScreenOnly));
}

TEST_CASE_FIXTURE(CommandFixture, "The characters around the caret, the line's end counting by how the line ends") {
    FillLine(Lines[1], L"ab", {{RunType::Text, 2, {.Font = Font}}});
    FillLine(Lines[3], L"", {{RunType::Text, 0, {.Font = Font}}});
    // The low byte is the character before the caret and the high byte the one behind it, 0 where
    // there is none. On "ab", column 2 has "b" before it and the paragraph end, 13, behind it. At
    // column 3 that end mark is what lies before the caret, and at column 4 there is nothing on
    // either side.
    const struct {
        u32 Line;
        u16 Column;
        u16 Expected;
    } cases[] = {
        {1, 0, 'a' << 8}, {1, 1, 'b' << 8 | 'a'}, {1, 2, 13 << 8 | 'b'}, {1, 3, 13}, {1, 4, 0}, {3, 0, 13 << 8},
        {3, 1, 13},    // an empty line that ends its paragraph
        {2, 12, 't'},  // a line that only wraps
    };
    for (const auto& [line, column, expected] : cases) {
        CAPTURE(line);
        CAPTURE(column);
        PlaceCaret(line, column);
        CHECK(ViewGetCaretChars(engine) == expected);
    }
    // A typed line break inside a paragraph.
    LineAt(engine, Lines[2])->Set(LineFlag::ParagraphEnd);
    PlaceCaret(2, 12);
    // With both flags set the line end reads as 10, where a paragraph end reads as 13.
    CHECK(ViewGetCaretChars(engine) == (10 << 8 | 't'));
}

TEST_CASE_FIXTURE(CommandFixture, "The caret goes to a line and column, the last line and its end mark bounding it") {
    PlaceCaret(1, 0, kLineHeight);
    Select({1, 0}, {1, 3});
    CHECK(ViewCaretToLineCol(engine, 20, 4));
    CHECK(TextPos{View.CaretLine, View.CaretColumn} == TextPos{4, 20});  // past the text, as the caret may be
    CHECK(View.CaretLineAddr() == Lines[4]);
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Selection));

    CHECK(ViewCaretToLineCol(engine, 5, 900));
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK(View.CaretLine == 8);
    CHECK(View.CaretColumn == 0);

    CHECK(ViewCaretToLineCol(engine, 3, 0));
    CHECK(View.CaretLineAddr() == Lines[0]);
    CHECK(View.CaretColumn == 3);

    View.StateFlags.Set(StateFlag::Locked);
    CHECK_FALSE(ViewCaretToLineCol(engine, 0, 2));
    CHECK(View.CaretLine == 0);
}

TEST_CASE_FIXTURE(CommandFixture, "The caret's y follows the lines it passes while redraw is on") {
    View.StateFlags.Set(StateFlag::Redraw);
    PlaceCaret(1, 0, kLineHeight);
    CHECK(ViewCaretToLineCol(engine, 0, 5));
    CHECK(View.CaretY == 5 * kLineHeight);
    CHECK(View.TopLineTop == -4 * kLineHeight);
    CHECK(ViewCaretToLineCol(engine, 0, 2));
    CHECK(View.CaretY == 2 * kLineHeight);
    // A view that holds four lines keeps the caret line inside it.
    View.TextRect.bottom = 4 * kLineHeight;
    CHECK(ViewCaretToLineCol(engine, 0, 7));
    CHECK(View.CaretY + kLineHeight <= View.TextRect.bottom);

    // A line too tall for the room below the caret is passed without moving it down; the lines after it still do.
    {
        const LineRef tall = LineAt(engine, Lines[1]);
        tall->Ascent = 35;
        tall->Descent = 5;
    }
    View.TextRect.bottom = 50;
    PlaceCaret(0, 0, 0);
    CHECK(ViewCaretToLineCol(engine, 0, 3));
    CHECK(View.CaretY == 2 * kLineHeight);
}

TEST_CASE_FIXTURE(CommandFixture, "Select all selects up to the end mark and leaves the caret at the start") {
    PlaceCaret(4, 3, 60);
    CHECK(ViewSelectAll(engine));
    CHECK(TextPos{View.CaretLine, View.CaretColumn} == TextPos{0, 0});
    // The selection runs backwards, from the end mark to the start, so its end and the caret are
    // the same place.
    CHECK(Selection.Anchor() == TextPos{8, 0});
    CHECK(Selection.End() == TextPos{0, 0});

    View.OptionFlags.Set(OptionFlag::ReadOnly);
    CHECK_FALSE(ViewSelectAll(engine));
}

TEST_CASE("Select all in a document of the end mark alone selects nothing") {
    MeasureFixture empty;
    empty.GiveClosingLineRun();
    // Ready is set so that the refusal can only come from there being no text.
    empty.View.StateFlags.Set(StateFlag::Ready);
    CHECK_FALSE(ViewSelectAll(empty.engine));
    CHECK_FALSE(empty.View.StateFlags.Has(StateFlag::Selection));
}

TEST_CASE_FIXTURE(CommandFixture, "The document's edges take the caret and end a selection") {
    Select({2, 0}, {3, 4});
    ViewCaretToDocEdge(engine, DocEdge::End);
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Selection));
    // The first line, when hidden, is passed for the first shown one.
    LineAt(engine, Lines[0])->Set(LineFlag::Hidden);
    ViewCaretToDocEdge(engine, DocEdge::Start);
    CHECK(View.CaretLineAddr() == Lines[1]);
    // The hidden line still counts in the line number.
    CHECK(View.CaretLine == 1);
}

TEST_CASE_FIXTURE(CommandFixture, "The caret's x in document units counts the scrolled part and keeps its sign") {
    View.CaretX = 100;
    View.HScrollOffset = 20;
    const int units = ViewCaretColumnUnits(engine);
    const DeviceScale scale = engine.Device().Scale();
    CHECK(units == DevToUnitsX(View.Unit, scale, ScaleByFactorX(scale, 120)));
    CHECK(units > 0);
    // With the scrolled 20 this makes -120, the mirror of 100 + 20 before, so the conversion has
    // to treat both signs alike.
    View.CaretX = -140;
    CHECK(ViewCaretColumnUnits(engine) == -units);
}

TEST_CASE_FIXTURE(CommandFixture, "An insertion is refused while the document is not ready or a field is edited") {
    View.StateFlags.Clear(StateFlag::Ready);
    CHECK_FALSE(ViewInsertString(engine, L"text", false));
    View.StateFlags.Set({StateFlag::Ready, StateFlag::Locked});
    CHECK_FALSE(ViewInsertString(engine, L"text", false));
    View.StateFlags.Clear(StateFlag::Locked);
    View.OptionFlags.Set(OptionFlag::EditPending);
    CHECK_FALSE(ViewInsertString(engine, L"text", false));
    // The view is ready at this point, so the last refusal came from the pending edit alone.
    CHECK(View.IsReady());
}

TEST_CASE_FIXTURE(CommandFixture, "Redraw off with a snapshot, then on without a repaint, drops it and shows nothing") {
    ParentWindow parent;
    engine.Window = parent.CreateChild(L"STATIC", 7, {0, 0, 400, 300});
    REQUIRE(engine.Window);
    View.StateFlags.Set(StateFlag::Redraw);
    ViewSetRedrawEx(engine, false, false, true);
    CHECK(View.RedrawSnapshot != nullptr);
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Redraw));
    CHECK(View.StateFlags.Has(StateFlag::NotifyHeld));
    View.HScrollOffset = 40;
    // The offset went from 0 to 40 while redraw was off. Without the repaint the parent is told
    // nothing about it, and the snapshot is let go.
    ViewSetRedrawEx(engine, true, false, false);
    CHECK(View.RedrawSnapshot == nullptr);
    CHECK(View.StateFlags.Has(StateFlag::Redraw));
    CHECK(parent.CountOf(WLN_HSCROLLED) == 0);

    // With the repaint the change of the offset while redraw was off is told.
    ViewSetRedrawEx(engine, false, false, false);
    CHECK(View.RedrawSnapshot == nullptr);
    View.HScrollOffset = 0;
    ViewSetRedrawEx(engine, true, true, false);
    CHECK(parent.CountOf(WLN_HSCROLLED) == 1);
    // The change is the old offset less the new one, 40 - 0, so scrolling back to the left gives a
    // positive number.
    CHECK(View.Notify.HDelta == 40);
}
