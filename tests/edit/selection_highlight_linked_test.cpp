#include <doctest/doctest.h>

#include <optional>

#include "base/gdi.h"
#include "core/engine/selection_mode.h"
#include "core/measure/line_position.h"
#include "edit/caret_keys.h"
#include "edit/selection.h"
#include "edit/selection_highlight.h"
#include "tests/core/measure/measure_fixture.h"
#include "tests/edit/held_keys.h"

namespace {

constexpr int kLineHeight = 15;

// A white bitmap to invert on, and lines of 10, 6 and 8 characters, 15 pixels high, the caret on one of them.
class HighlightFixture : public MeasureFixture {
public:
    HighlightFixture() : dc_(CreateCompatibleDC(nullptr)), bitmap_(CreateBitmap(400, 100, 1, 1, nullptr)) {
        for (const wchar_t* text : {L"0123456789", L"second", L"abcdefgh"}) Lines.push_back(AddParagraph(text));
        for (const LineAddr at : Lines) {
            LineRef line = LineAt(engine, at);
            line->Ascent = 10;
            line->Descent = kLineHeight - 10;
        }
        selected_ = SelectInto(dc_.Get(), bitmap_.Get());
        PatBlt(dc_.Get(), 0, 0, 400, 100, WHITENESS);
        View.StateFlags.Set(StateFlag::Redraw);
        View.TextRect = {0, 0, 400, 100};
    }

    HDC Dc() const { return dc_.Get(); }
    void Whiten() const { PatBlt(dc_.Get(), 0, 0, 400, 100, WHITENESS); }

    void PlaceCaret(u32 index, u16 column) {
        View.SetCaretLineAddr(Lines[index]);
        View.CaretLine = index;
        View.CaretColumn = column;
        View.CaretX = XOf(index, column);
        View.CaretY = static_cast<u16>(index * kLineHeight);
    }

    CaretSnapshot Snapshot() const {
        return {View.CaretColumn, View.CaretX, View.CaretLine, View.CaretY, View.HScrollOffset};
    }

    int XOf(u32 index, u16 column) { return LineCharToX(engine, LineAt(engine, Lines[index]), column); }

    // Whether the middle of the character at `column` of line `index`, drawn `place` lines down the view, is inverted.
    bool Inverted(u32 index, u16 column, u32 place) {
        const int x = (XOf(index, column) + XOf(index, static_cast<u16>(column + 1))) / 2;
        return GetPixel(dc_.Get(), x, static_cast<int>(place) * kLineHeight + kLineHeight / 2) == RGB(0, 0, 0);
    }

    // The columns of line `index` that are inverted, as a string of '#' and '.'. The line is drawn in its own place
    // unless `place` says otherwise.
    std::string Row(u32 index, u16 count, std::optional<u32> place = std::nullopt) {
        std::string row;
        for (u16 column = 0; column < count; ++column)
            row += Inverted(index, column, place.value_or(index)) ? '#' : '.';
        return row;
    }

    // The inverted columns of the three lines.
    void CheckRows(const std::string (&rows)[3]) {
        CHECK(Row(0, 10) == rows[0]);
        CHECK(Row(1, 6) == rows[1]);
        CHECK(Row(2, 8) == rows[2]);
    }

    std::vector<LineAddr> Lines;

private:
    UniqueDC dc_;
    UniqueBitmap bitmap_;
    GdiSelection selected_;
};

}  // namespace

TEST_CASE_FIXTURE(HighlightFixture, "On one line the band between the old and the new end is inverted") {
    PlaceCaret(0, 2);
    const CaretSnapshot before = Snapshot();
    PlaceCaret(0, 6);
    SelHighlightSameLineBack(Dc(), engine, before, MoveKind::Step);
    CHECK(Row(0, 10) == "..####....");
    // Going back part of the way takes the highlight off again.
    const CaretSnapshot further = Snapshot();
    PlaceCaret(0, 4);
    SelHighlightSameLineFwd(Dc(), engine, further, MoveKind::Step);
    CHECK(Row(0, 10) == "..##......");
    // A move that leaves the view is drawn by the scroll that follows.
    SelHighlightSameLineFwd(Dc(), engine, before, MoveKind::LeftViewDown);
    CHECK(Row(0, 10) == "..##......");
}

TEST_CASE_FIXTURE(HighlightFixture,
                  "Over lines the rest of the old line, the lines passed and the new line's part are inverted") {
    PlaceCaret(0, 3);
    const CaretSnapshot top = Snapshot();
    PlaceCaret(2, 2);
    SelHighlightLinesDown(Dc(), engine, top, MoveKind::Step);
    CHECK(Row(0, 10) == "...#######");
    CHECK(Row(1, 6) == "######");
    CHECK(Row(2, 8) == "##......");
    // Back up to where it started, the highlight is gone.
    const CaretSnapshot bottom = Snapshot();
    PlaceCaret(0, 3);
    SelHighlightLinesUp(Dc(), engine, bottom, MoveKind::Step);
    CHECK(Row(0, 10) == "..........");
    CHECK(Row(1, 6) == "......");
    CHECK(Row(2, 8) == "........");
}

TEST_CASE_FIXTURE(HighlightFixture, "A hidden line between the old and the new end takes no band and no place") {
    LineAt(engine, Lines[1])->Set(LineFlag::Hidden);
    PlaceCaret(0, 3);
    const CaretSnapshot top = Snapshot();
    // Line 2 is drawn where the hidden line would be.
    PlaceCaret(2, 2);
    View.CaretY = kLineHeight;
    SelHighlightLinesDown(Dc(), engine, top, MoveKind::Step);
    CHECK(Row(0, 10) == "...#######");
    CHECK(Row(2, 8, 1) == "##......");
    Whiten();
    const CaretSnapshot bottom = Snapshot();
    PlaceCaret(0, 5);
    SelHighlightLinesUp(Dc(), engine, bottom, MoveKind::Step);
    CHECK(Row(0, 10) == ".....#####");
    CHECK(Row(2, 8, 1) == "##......");
}

TEST_CASE_FIXTURE(HighlightFixture, "Nothing is inverted while redraw is off") {
    View.StateFlags.Clear(StateFlag::Redraw);
    PlaceCaret(0, 2);
    const CaretSnapshot before = Snapshot();
    PlaceCaret(0, 6);
    SelHighlightSameLineBack(Dc(), engine, before, MoveKind::Step);
    CHECK(Row(0, 10) == "..........");
}

TEST_CASE_FIXTURE(HighlightFixture, "An empty line's highlight is as wide as the paragraph sign in its font") {
    const LineAddr empty = AddParagraph(L"");
    const LineRef line = LineAt(engine, empty);
    CHECK(SelRunExtent(engine, *line) == Measured(Font, L"\xB6").Screen);
    const LineSpan span = LineTextSpan(engine, line);
    CHECK(span.Right - span.Left == Measured(Font, L"\xB6").Screen);
}

TEST_CASE_FIXTURE(HighlightFixture, "Selecting from the caret inverts the text between the caret and the target") {
    View.PaintDC = Dc();
    const struct {
        i16 Column;
        i32 Lines;
        u16 CaretColumn;
        u32 CaretLine;
        std::string Rows[3];
    } cases[] = {
        {5, 0, 3, 0, {"...#####..", "......", "........"}},
        {-3, 0, 3, 0, {"###.......", "......", "........"}},
        {2, 2, 3, 0, {"...#######", "######", "##......"}},
        {-2, -2, 3, 2, {"........##", "######", "###....."}},
    };
    for (const auto& [column, lines, caretColumn, caretLine, rows] : cases) {
        CAPTURE(column);
        CAPTURE(lines);
        Whiten();
        PlaceCaret(caretLine, caretColumn);
        REQUIRE(SelectionExtendTo(engine, column, lines));
        CheckRows(rows);
    }
    View.PaintDC = nullptr;
}

TEST_CASE_FIXTURE(HighlightFixture, "The change of a selection's end is inverted by where the caret went") {
    View.PaintDC = Dc();
    const struct {
        TextPos From;
        TextPos To;
        std::string Rows[3];
    } cases[] = {
        {{0, 2}, {0, 6}, {"..####....", "......", "........"}},  // right on the line
        {{0, 6}, {0, 2}, {"..####....", "......", "........"}},  // left on the line
        {{0, 7}, {2, 3}, {".......###", "######", "###....."}},  // down over a line
        {{2, 5}, {0, 8}, {"........##", "######", "#####..."}},  // up over a line
    };
    for (const auto& [from, to, rows] : cases) {
        CAPTURE(from.Line);
        CAPTURE(to.Line);
        Whiten();
        PlaceCaret(from.Line, from.Column);
        const CaretSnapshot before = Snapshot();
        PlaceCaret(to.Line, to.Column);
        SelRedrawChange(engine, before, MoveKind::Step);
        CheckRows(rows);
    }
    View.PaintDC = nullptr;
}

TEST_CASE_FIXTURE(HighlightFixture,
                  "Shift with the arrow keys inverts what the caret passed, also where the view scrolls") {
    View.PaintDC = Dc();
    const HeldKeys shift{VK_SHIFT};
    PlaceCaret(0, 2);
    View.KeptCaretX = View.CaretX;
    for (int press = 0; press < 2; ++press) {
        CaretSnapshot before = Snapshot();
        CHECK(CaretRight(engine, before));
    }
    CHECK(Row(0, 10) == "..##......");
    // The key's release renews the x that Down aims at.
    View.KeptCaretX = View.CaretX;
    CaretSnapshot before = Snapshot();
    CHECK(CaretLineDown(engine, before));
    CHECK(Row(0, 10) == "..########");
    CHECK(Row(1, 6) == "####..");

    // At the view's right edge the step scrolls the view, and the character passed is inverted first.
    Whiten();
    SelectionSetMode(engine, false);
    PlaceCaret(2, 4);
    View.TextRect.right = XOf(2, 5);
    before = Snapshot();
    CHECK(CaretRight(engine, before));
    // The pixels went with the view, so the character passed shows inverted where the view has it now.
    CHECK(View.HScrollOffset > 0);
    CHECK(Inverted(2, 4, 2));
    CHECK(!Inverted(2, 3, 2));
    View.PaintDC = nullptr;
}
