/*
 * Checks word wrap through its three entry points: FormatParagraph around the caret,
 * FormatFromLine for the selection and FormatDocument for everything. A case builds paragraphs,
 * sets the wrap width from the measured width of a known number of characters, runs a pass and
 * compares texts, line ends, caret and selection. Many then widen the line again, because a pass
 * must also undo breaks that are no longer needed. Wrapping moves text between lines but never
 * changes the text itself, and Checked confirms after a pass that the document is consistent and
 * its total height still right.
 */
#include <doctest/doctest.h>

#include "core/document/record_ref.h"
#include "core/layout/format.h"
#include "core/measure/line_width.h"
#include "tests/core/layout/layout_fixture.h"
#include "tests/support/check_document.h"
#include "tests/support/printers.h"

namespace {

using TextList = std::vector<std::wstring>;

const Flags<LineFlag> kSoft = LineFlag::Wrapped;
const Flags<LineFlag> kHard = LineFlag::ParagraphEnd;
// Neither flag is set where a word was broken for want of room, which tells a later pass that the
// two pieces belong together.
const Flags<LineFlag> kOpen{};

class Wrap : public LayoutFixture {
public:
    // Where a place stands in the text of the whole document, which wrapping does not change.
    size_t Absolute(u32 line, u16 column) {
        const std::vector<std::wstring> texts = Texts();
        size_t before = 0;
        for (u32 index = 0; index < line && index < texts.size(); ++index) before += texts[index].size();
        return before + column;
    }

    void Checked() {
        CHECK(CheckDocument(engine).empty());
        CHECK(View.DocHeight == HeightSum());
    }
};

}  // namespace

TEST_CASE_FIXTURE(Wrap, "The word that overflows moves down, and the caret typed behind it goes with it") {
    const std::wstring text = L"aaa bbb ccc";
    Paragraph(text);
    // The limit is the width of "aaa bbb c". The ninth character reaches it, so all of "ccc" must
    // go down.
    WrapAt(WidthOf(text, 9).Device);
    PutCaret(0, 11);
    CHECK(FormatParagraph(engine, ParagraphScope::AroundCaret) == LayoutResult::Changed);
    CHECK(Texts() == TextList{L"aaa bbb ", L"ccc", L"\xA4"});
    CHECK(Ends() == std::vector{kSoft, kHard, kHard});
    CHECK(View.CaretLine == 1);
    CHECK(View.CaretColumn == 3);
    CHECK(View.CaretLineAddr() == LineOfIndex(1));
    CHECK(View.LineCount == 3);
    CHECK(View.StateFlags.Has(StateFlag::Modified));
    // The closing line counts as a line, hence three.
    Checked();
    // Nothing more to do: a second pass changes nothing.
    CHECK(FormatParagraph(engine, ParagraphScope::Whole) == LayoutResult::Unchanged);
}

TEST_CASE_FIXTURE(Wrap, "A blank that passes the right indent stays at the end of its line") {
    const std::wstring text = L"aaa bbb ccc";
    Paragraph(text);
    // The blank after "bbb" is the character that reaches the limit.
    WrapAt(WidthOf(text, 7).Device + 1);
    // Seven characters fit with one pixel to spare and the blank passes the limit, but a blank
    // doesn't push its word down.
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == TextList{L"aaa bbb ", L"ccc", L"\xA4"});
    Checked();
    // A line that ends in that blank fits as it is.
    WrapAt(WidthOf(L"aaa bbb", 7).Device + 1);
    Paragraph(L"aaa bbb ");
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Unchanged);
}

TEST_CASE_FIXTURE(Wrap, "A word longer than the line breaks after the last character that fits, and joins again") {
    const std::wstring word = L"wwwwwwwwww";
    Paragraph(word);
    PutCaret(0, 9);
    // A character that reaches the limit no longer fits, so the extra pixel is what lets four of
    // them stand on a line.
    WrapAt(WidthOf(word, 4).Device + 1);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == TextList{L"wwww", L"wwww", L"ww", L"\xA4"});
    CHECK(Ends() == std::vector{kOpen, kOpen, kHard, kHard});
    // Ten characters became 4, 4 and 2, so column 9 is now column 1 of the third line.
    CHECK(View.CaretLine == 2);
    CHECK(View.CaretColumn == 1);
    Checked();
    WrapAt(4000);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == TextList{word, L"\xA4"});
    CHECK(Ends() == std::vector{kHard, kHard});
    CHECK(View.CaretLine == 0);
    CHECK(View.CaretColumn == 9);
    Checked();
}

TEST_CASE_FIXTURE(Wrap, "Widening again gives the text back unchanged, with the closing line still last") {
    // The printer comes first, since the widths measured below depend on it.
    SwitchPrinter(kPrinter600);
    Paragraph(L"One two three four five six seven.");
    const std::wstring last = L"Eight nine ten eleven twelve";
    ClosingText(last);
    const TextList before = Texts();
    PutCaret(1, 6);
    // The selection spans both paragraphs, so its two ends move by different numbers of lines.
    Selection = {.AnchorColumn = 2, .AnchorLine = 0, .EndColumn = 20, .EndLine = 1};
    // The first paragraph has 34 characters, so the caret is at 34 + 6 = 40, the anchor at 2 and
    // the end at 54. These places must survive every break.
    const size_t caret = Absolute(1, 6);
    const size_t anchor = Absolute(0, 2);
    const size_t end = Absolute(1, 20);
    WrapAt(WidthOf(L"Eight nine ", 11).Device);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(View.LineCount > 4);
    // However often the closing line is split, the end mark must stay at the very end.
    CHECK(Texts().back().back() == View.MarkChar);
    for (const std::wstring& line : Texts()) CHECK(line.size() <= 11);
    // The caret and the selection stay on their characters.
    CHECK(Absolute(View.CaretLine, View.CaretColumn) == caret);
    CHECK(Absolute(Selection.AnchorLine, Selection.AnchorColumn) == anchor);
    CHECK(Absolute(Selection.EndLine, Selection.EndColumn) == end);
    CHECK(View.CaretLineAddr() == LineOfIndex(View.CaretLine));
    Checked();
    WrapAt(4000);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == before);
    // The closing line has a fixed address; joining must bring the text back into that line rather
    // than leave it in one split off from it.
    CHECK(LineOfIndex(1) == kClosingLine);
    CHECK(View.CaretLine == 1);
    CHECK(View.CaretColumn == 6);
    CHECK(Selection.End() == TextPos{1, 20});
    Checked();
}

TEST_CASE_FIXTURE(Wrap, "A paragraph after the caret is left alone by the paragraph's pass") {
    const std::wstring text = L"aaa bbb ccc";
    Paragraph(text);
    Paragraph(text);
    WrapAt(WidthOf(text, 9).Device);
    // The second paragraph has the same text and would wrap at this width too, so finding it whole
    // proves the pass never reached it.
    PutCaret(0, 0);
    CHECK(FormatParagraph(engine, ParagraphScope::AroundCaret) == LayoutResult::Changed);
    CHECK(Texts() == TextList{L"aaa bbb ", L"ccc", text, L"\xA4"});
    Checked();
}

TEST_CASE_FIXTURE(Wrap, "The wrapped tail of a paragraph keeps its protection, its print flags and its page break") {
    const std::wstring text = L"aaa bbb ccc ddd";
    const Flags<LineFlag> kept{LineFlag::Protected, LineFlag::ScreenOnly, LineFlag::Hidden};
    LineAt(engine, Paragraph(text))->Set(kept.With(LineFlag::ManualPageBreak));
    // The page break was set directly on the line, so the page count is made to agree with it by
    // hand.
    View.PageCount = 2;
    // At the width of five characters no two words share a line: four lines, and the closing line
    // makes five.
    WrapAt(WidthOf(text, 5).Device);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    REQUIRE(View.LineCount == 5);
    for (u32 index = 0; index < 4; ++index) {
        CAPTURE(index);
        const LineRef line = LineAt(engine, LineOfIndex(index));
        CHECK(line->LineFlags().HasAll(kept));
        // The break belongs to the paragraph's end, so only its last line may carry it; on the
        // other lines it would add pages.
        CHECK(line->Has(LineFlag::ManualPageBreak) == (index == 3));
    }
    Checked();
    WrapAt(4000);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == TextList{text, L"\xA4"});
    CHECK(LineAt(engine, LineOfIndex(0))->Has(LineFlag::ManualPageBreak));
    CHECK(View.PageCount == 2);
    Checked();
}

TEST_CASE_FIXTURE(Wrap, "The selection's pass lays out every paragraph it touches, and those only") {
    const std::wstring text = L"aaa bbb ccc";
    Paragraph(text);
    Paragraph(L"");
    Paragraph(text);
    Paragraph(text);
    WrapAt(WidthOf(text, 9).Device);
    // The anchor lies below the end, so the pass must sort the two before it can tell which
    // paragraphs are touched. The fourth paragraph is outside and stays whole.
    Selection = {.AnchorColumn = 5, .AnchorLine = 2, .EndColumn = 1, .EndLine = 0};
    PutCaret(0, 1);
    CHECK(FormatFromLine(engine) == LayoutResult::Changed);
    CHECK(Texts() == TextList{L"aaa bbb ", L"ccc", L"", L"aaa bbb ", L"ccc", text, L"\xA4"});
    CHECK(Selection.Anchor() == TextPos{3, 5});
    CHECK(Selection.End() == TextPos{0, 1});
    Checked();
}

TEST_CASE_FIXTURE(Wrap, "A word broken for want of room is joined again before text moves up past it") {
    const std::wstring word = L"wwwwwwww";
    Paragraph(L"aaa " + word);
    WrapAt(WidthOf(word, 4).Device + 1);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == TextList{L"aaa ", L"wwww", L"wwww", L"\xA4"});
    // Now the whole word fits on a line, but not behind "aaa ". Its first half alone would fit
    // there, so the halves must be joined before anything is moved up.
    WrapAt(WidthOf(word, 8).Device + 1);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == TextList{L"aaa ", word, L"\xA4"});
    CHECK(Ends() == std::vector{kSoft, kHard, kHard});
    Checked();
}

TEST_CASE_FIXTURE(Wrap, "A broken word at the document's end joins again and moves up in one pass") {
    const std::wstring text = L"aaa wwwwwwww";
    ClosingText(text);
    // The difference is the width of the four characters from column 4, so four of them fit on a
    // line, with one pixel to spare.
    WrapAt(WidthOf(text, 8).Device - WidthOf(text, 4).Device + 1);
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == TextList{L"aaa ", L"wwww", L"wwww\xA4"});
    Checked();
    WrapAt(4000);
    // A single pass has to do both steps: join the halves, the second of which carries the end
    // mark, and move the word up behind "aaa ".
    CHECK(FormatDocument(engine, DocumentScope::All) == LayoutResult::Changed);
    CHECK(Texts() == TextList{text + L"\xA4"});
    CHECK(View.LineCount == 1);
    Checked();
}

TEST_CASE("Where a run's first character reaches the limit, only what is before it fits") {
    // The limit is the width of the first `reaching` characters, so the last of them reaches it; 0 puts it at 1 pixel.
    const struct {
        std::string Name;
        std::vector<std::wstring> Runs;
        // Counts characters across all runs, starting from the line's beginning.
        u16 Reaching;
        TextList Lines;
    } cases[] = {
        {"a letter before the closing blank breaks the line", {L"aaa bbb", L"b "}, 8, {L"aaa ", L"bbbb ", L"\xA4"}},
        {"after a tab too", {L"a ", L"\t", L"b "}, 4, {L"a ", L"\t", L"b ", L"\xA4"}},
        {"the closing blank itself may pass the limit", {L"aaa bbb", L" "}, 8, {L"aaa bbb ", L"\xA4"}},
        {"a long word breaks before that character", {L"wwww", L"wwww"}, 5, {L"wwww", L"wwww", L"\xA4"}},
        {"a line's first character alone is kept", {L"w", L"ww"}, 0, {L"w", L"w", L"w", L"\xA4"}},
    };
    // In the first case the limit is the width of "aaa bbbb". Its eighth character opens the
    // second run and reaches the limit, so the break falls before the word, not between the runs:
    // "aaa " and "bbbb ".
    for (const auto& [name, runs, reaching, lines] : cases) {
        CAPTURE(name);
        // Each case gets a fixture of its own, so no line or width carries over from the case
        // before.
        Wrap fixture;
        const LineAddr line = fixture.ParagraphOfRuns(runs);
        // One pixel is too narrow for a single letter, yet a line must keep at least one, or the
        // pass could never finish.
        const int limit =
            reaching ? LineMeasureWidth(fixture.engine, LineAt(fixture.engine, line), reaching).Device : 1;
        fixture.WrapAt(limit);
        FormatDocument(fixture.engine, DocumentScope::All);
        CHECK(fixture.Texts() == lines);
        fixture.Checked();
    }
}

TEST_CASE_FIXTURE(Wrap, "Text that moves up is measured where it will stand, its tab included") {
    const LineAddr first = Paragraph(L"a ");
    // Turns the first line's hard end into a soft one, so the next line continues the same
    // paragraph and its text may move up.
    LineAt(engine, first)->Set(kHard, false);
    LineAt(engine, first)->Set(kSoft);
    ParagraphOfRuns({L"b", L"\t", L"c dddd"});
    // Measured from the indent, the tab after "b" is one pixel wide; behind "a " it reaches a later stop, and "c" no
    // longer fits. The word after it stays below either way, so the line is not fitted again after the move.
    const int room = WidthOf(L"a ", 2).Device;
    View.DefaultTabPx = static_cast<u16>(WidthOf(L"b", 1).Device + 1);
    // If "a " ended exactly on a stop, the tab would be as wide behind it as at the indent, and
    // the case would prove nothing.
    REQUIRE(room % View.DefaultTabPx != 0);
    // Wide enough for "a b", a one-pixel tab and "c". Say "a " is 10 wide and "b" 6, with stops
    // every 7: measured from the indent the tab would seem to end at 17, but behind "a " it runs
    // on to 21 and "c" passes the limit.
    WrapAt(room + View.DefaultTabPx + WidthOf(L"c", 1).Device + 1);
    FormatDocument(engine, DocumentScope::All);
    for (LineRef& line : AllLines(engine)) {
        if (line.Address() == kClosingLine) continue;
        CAPTURE(QuotedText(TextOfLine(line.Address())));
        // A line filled by the wrong measure would show here as one that reaches the limit.
        CHECK(LineMeasureWidth(engine, line, line->Count).Device < static_cast<int>(View.TextWidthPx));
    }
    CHECK(Texts().front() == L"a b");
    Checked();
}
