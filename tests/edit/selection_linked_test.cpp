/*
 * Checks SelectionExtendTo, which selects from the caret to a target given as a column and a line
 * offset, then SelectionGetRange and SelectWordAtCaret. The fixture's cases put the caret in place
 * by writing the view's fields, make the call and compare the selection and the caret with what is
 * expected. After a successful selection its end is where the caret is and its anchor is the other
 * end.
 */
#include <doctest/doctest.h>

#include "core/document/record_ref.h"
#include "core/engine/selection_mode.h"
#include "core/measure/line_position.h"
#include "edit/selection.h"
#include "tests/core/measure/measure_fixture.h"

namespace {

// Three paragraphs of 10, 6 and 3 characters in front of the closing line, the caret on one of them.
class SelectFixture : public MeasureFixture {
public:
    SelectFixture() {
        for (const wchar_t* text : {L"0123456789", L"second", L"3rd"}) Lines.push_back(AddParagraph(text));
        GiveClosingLineRun();
        Lines.push_back(kClosingLine);
    }

    // Sets address, number and column together, as the three describe one caret. The column is not
    // cut to the text, which lets a test put the caret past a line's end, and CaretX is left
    // alone.
    void PlaceCaret(u32 index, u16 column) {
        View.SetCaretLineAddr(Lines[index]);
        View.CaretLine = index;
        View.CaretColumn = column;
    }

    bool Selected() const { return View.StateFlags.Has(StateFlag::Selection); }

    std::vector<LineAddr> Lines;
};

}  // namespace

TEST_CASE_FIXTURE(SelectFixture, "Selecting from the caret reaches a target column on the caret line or another") {
    const struct {
        u32 CaretLine;
        u16 CaretColumn;
        i16 Column;
        i32 Lines;
        TextPos Anchor;  // where the target ends up
    } cases[] = {
        // On the caret line the column is a distance from the caret.
        {0, 3, 5, 0, {0, 8}},
        {0, 3, -3, 0, {0, 0}},
        {0, 3, 7, 0, {0, 10}},
        // Below, a column, kept within the target line's text and before the end mark.
        {1, 2, 4, 1, {2, 3}},
        {1, 2, 2, 1, {2, 2}},
        {1, 2, 5, 2, {3, 0}},
        // Above, a distance from the end of the target line.
        {1, 2, -1, -1, {0, 9}},
        {1, 2, -20, -1, {0, 0}},
        {1, 2, 5, -1, {0, 10}},
        {2, 0, 0, -2, {0, 10}},
    };
    for (const auto& [line, column, target, lines, anchor] : cases) {
        CAPTURE(line);
        CAPTURE(target);
        CAPTURE(lines);
        PlaceCaret(line, column);
        // The selection of the case before is still there, so each call after the first also has
        // to replace an old one.
        REQUIRE(SelectionExtendTo(engine, target, lines));
        CHECK(Selected());
        CHECK(Selection.Anchor() == anchor);
        CHECK(Selection.End() == TextPos{line, column});
        CHECK(View.CaretColumn == column);
        CHECK(View.CaretLine == line);
    }
}

TEST_CASE_FIXTURE(SelectFixture, "A target outside the document or the caret line's text fails, the selection gone") {
    const struct {
        u32 CaretLine;
        u16 CaretColumn;
        i16 Column;
        i32 Lines;
    } cases[] = {
        {0, 3, 8, 0},   // past the line's end
        {0, 3, -4, 0},  // before its start
        {3, 0, 1, 0},   // onto the end mark
        {3, 0, 0, 1},   // below the closing line
        {1, 0, 0, 3},   // past the last line
        {0, 0, 0, -1},  // above the first line
        {1, 0, 0, -2},  // further up than the first line
    };
    for (const auto& [line, column, target, lines] : cases) {
        CAPTURE(line);
        CAPTURE(target);
        CAPTURE(lines);
        PlaceCaret(0, 0);
        // A selection is made first, so that finding none afterwards shows that the failed call
        // dropped it.
        REQUIRE(SelectionExtendTo(engine, 2, 0));
        PlaceCaret(line, column);
        CHECK_FALSE(SelectionExtendTo(engine, target, lines));
        CHECK_FALSE(Selected());
    }
}

TEST_CASE_FIXTURE(SelectFixture, "A target line is one the line chain reaches, whatever the line count says") {
    View.LineCount = 10;
    PlaceCaret(3, 0);
    CHECK_FALSE(SelectionExtendTo(engine, 0, 1));
    PlaceCaret(1, 0);
    CHECK_FALSE(SelectionExtendTo(engine, 0, 3));
    CHECK_FALSE(Selected());
}

TEST_CASE_FIXTURE(SelectFixture, "Selecting starts from a caret pulled back to the line's end") {
    PlaceCaret(1, 9);
    // "second" has 6 characters, so the caret goes from 9 to 6 before the distance is applied: 6 -
    // 2 = 4, not 9 - 2 = 7.
    REQUIRE(SelectionExtendTo(engine, -2, 0));
    CHECK(View.CaretColumn == 6);
    CHECK(Selection.Anchor() == TextPos{1, 4});
    CHECK(Selection.End() == TextPos{1, 6});
}

TEST_CASE_FIXTURE(SelectFixture, "A hidden line counts in the line offset: the target is the indexed line") {
    LineAt(engine, Lines[1])->Set(LineFlag::Hidden);
    PlaceCaret(0, 3);
    REQUIRE(SelectionExtendTo(engine, 5, 2));
    CHECK(Selection.Anchor() == TextPos{2, 3});
    PlaceCaret(2, 1);
    REQUIRE(SelectionExtendTo(engine, 4, 1));
    CHECK(Selection.Anchor() == TextPos{3, 0});
}

TEST_CASE_FIXTURE(SelectFixture, "Selecting to no distance only drops the selection and the consent") {
    PlaceCaret(0, 3);
    REQUIRE(SelectionExtendTo(engine, 4, 0));
    View.StateFlags.Set(StateFlag::Consent);
    // Success here does not mean that something is selected; a caller has to look at the Selection
    // flag.
    CHECK(SelectionExtendTo(engine, 0, 0));
    CHECK_FALSE(Selected());
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Consent));
}

TEST_CASE_FIXTURE(SelectFixture, "Read-only without a caret selects nothing and keeps the selection") {
    PlaceCaret(0, 3);
    REQUIRE(SelectionExtendTo(engine, 4, 0));
    View.OptionFlags.Set(OptionFlag::ReadOnly);
    // This refusal comes before the old selection is dropped, unlike that of a target out of
    // reach.
    CHECK_FALSE(SelectionExtendTo(engine, -2, 0));
    CHECK(Selected());
    // ReadOnly stays set; the second flag alone makes the same call succeed, with the anchor at 3
    // - 2 = 1.
    View.OptionFlags.Set(OptionFlag::ReadOnlyCaret);
    CHECK(SelectionExtendTo(engine, -2, 0));
    CHECK(Selection.Anchor() == TextPos{0, 1});
}

TEST_CASE("The extent counts lines to the later end, or the distance of the columns on one line") {
    EngineView view;
    // The block has two different ends, but without the Selection flag no extent is reported.
    CHECK_FALSE(SelectionGetRange(view, SelBlock{4, 2, 1, 5}));
    view.StateFlags.Set(StateFlag::Selection);
    // The numbers read column, line, column, line. {4, 2, 1, 5} spans 5 - 2 = 3 lines and its
    // later end is at column 1, hence {1, 3}; swapping the ends changes nothing. On one line,
    // columns 7 and 2 give {5, 0}.
    const struct {
        SelBlock Block;
        SelExtent Extent;
    } cases[] = {
        {{4, 2, 1, 5}, {1, 3}},
        {{1, 5, 4, 2}, {1, 3}},
        {{7, 3, 2, 3}, {5, 0}},
        {{2, 3, 7, 3}, {5, 0}},
    };
    for (const auto& [block, extent] : cases) {
        CAPTURE(block.AnchorLine);
        CHECK(SelectionGetRange(view, block) == extent);
    }
}

TEST_CASE_FIXTURE(SelectFixture,
                  "A word takes letters, digits, the underscore, the apostrophe and one blank behind it") {
    // The first word fills columns 0 to 9 and its blank is column 10, so its selection ends at 11,
    // where "now" starts.
    FillLine(Lines[0], L"don't_stop now", {{.Length = 14, .Format = {.Font = Font}}});
    const struct {
        u16 Caret;
        bool Selects;
        u16 Start;
        u16 End;
    } cases[] = {
        {2, true, 0, 11},    // inside the first word: up to and with the blank
        {0, true, 0, 11},    // at its start
        {12, true, 11, 14},  // the last word reaches the line's end
        {10, false, 0, 0},   // on the blank between the words
        {14, false, 0, 0},   // at the line's end
    };
    for (const auto& [caret, selects, start, end] : cases) {
        CAPTURE(caret);
        // Drops the selection of the case before, so that Selected() speaks for this call alone.
        SelectionSetMode(engine, false);
        PlaceCaret(0, caret);
        CHECK(SelectWordAtCaret(engine) == selects);
        CHECK(Selected() == selects);
        if (!selects) {
            CHECK(View.CaretColumn == caret);
            continue;
        }
        CHECK(Selection.Anchor() == TextPos{0, start});
        CHECK(Selection.End() == TextPos{0, end});
        CHECK(View.CaretColumn == end);
        // PlaceCaret does not set the x, so the call has to bring it along with the column.
        CHECK(View.CaretX == LineCharToX(engine, LineAt(engine, Lines[0]), end));
    }
}
