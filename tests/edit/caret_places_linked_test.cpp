#include <doctest/doctest.h>

#include "core/document/record_ref.h"
#include "edit/caret_places.h"
#include "edit/selection_highlight.h"
#include "tests/edit/line_view_fixture.h"

namespace {

constexpr u16 kLineHeight = LineViewFixture::kLineHeight;

// Lines of 10, 6, 0 and 4 characters in front of the closing line, each 15 pixels high, in a view 300 pixels high.
class PlacesFixture : public LineViewFixture {
public:
    PlacesFixture()
        : LineViewFixture({L"0123456789", L"second", L"",
                           L"a\x02"
                           L"bc"},
                          20) {
        // The mark opens a text area only as a tab run.
        FillLine(Lines[3],
                 L"a\x02"
                 L"bc",
                 {{.Length = 1}, {.Type = RunType::Tab, .Length = 1}, {.Length = 2}});
        View.StateFlags.Set(StateFlag::Redraw);
    }
};

}  // namespace

TEST_CASE_FIXTURE(PlacesFixture, "The document's start puts the caret and the first line shown on the first line") {
    PlaceCaret(3, 2);
    View.CaretY = 45;
    View.HScrollOffset = 30;
    View.TopLine = 2;
    View.CaretLineTop = 45;
    ViewCaretToStart(engine, TakeFormat::No);
    CHECK(View.CaretLineAddr() == Lines[0]);
    CHECK(View.TopLineAddr() == Lines[0]);
    CHECK(View.CaretLine == 0);
    CHECK(View.CaretColumn == 0);
    CHECK(View.CaretY == 0);
    CHECK(View.TopLine == 0);
    CHECK(View.HScrollOffset == 0);
    CHECK(View.CaretLineTop == 0);
    CHECK(View.CaretX == XOf(0, 0));
}

TEST_CASE_FIXTURE(PlacesFixture,
                  "The document's end stops before the end mark and shows a short document from its top") {
    PlaceCaret(1, 3);
    View.HScrollOffset = 30;
    ViewCaretToEnd(engine);
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK(View.CaretLine == Lines.size() - 1);
    CHECK(View.CaretColumn == 0);
    CHECK(View.HScrollOffset == 0);
    CHECK(View.CaretLineTop == 0);
    CHECK(View.CaretY == kLineHeight * (Lines.size() - 1));
    CHECK(View.CaretX == XOf(4, 0));

    // In a view lower than the document the last line goes to the bottom.
    View.TextRect.bottom = 3 * kLineHeight;
    ViewCaretToEnd(engine);
    CHECK(View.CaretY == 2 * kLineHeight);
    CHECK(View.CaretLineTop == View.DocHeight - 3 * kLineHeight);
}

TEST_CASE_FIXTURE(PlacesFixture, "A line's end, with a selection started from the caret when extending") {
    PlaceCaret(1, 2);
    CaretToLineEnd(engine, Extend::No);
    CHECK(View.CaretColumn == 6);
    CHECK(View.CaretX == XOf(1, 6));
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Selection));

    PlaceCaret(1, 2);
    CaretToLineEnd(engine, Extend::Yes);
    CHECK(View.StateFlags.Has(StateFlag::Selection));
    CHECK(Selection.Anchor() == TextPos{1, 2});
    CHECK(View.CaretColumn == 6);

    // A caret past the text anchors at the line's end.
    View.StateFlags.Clear(StateFlag::Selection);
    PlaceCaret(0, 14);
    CaretSnapshot saved{.Column = 14, .X = 900};
    CaretToLineEnd(engine, Extend::Yes, &saved);
    CHECK(Selection.Anchor() == TextPos{0, 10});
    // The caller's saved caret follows, so that the highlight starts at the text's end and not past it.
    CHECK((saved.Column == 10 && saved.X == XOf(0, 10)));

    PlaceCaret(4, 0);
    CaretToLineEnd(engine, Extend::No);
    CHECK(View.CaretColumn == 0);

    PlaceCaret(2, 5);
    View.HScrollOffset = 30;
    CaretToLineEnd(engine, Extend::No);
    CHECK(View.CaretColumn == 0);
    CHECK(View.HScrollOffset == 0);
}

TEST_CASE_FIXTURE(PlacesFixture, "A line's start, or in marked text the place behind the line's opening mark") {
    PlaceCaret(1, 4);
    ViewCaretToLineStart(engine);
    CHECK(View.CaretColumn == 0);
    CHECK(View.CaretX == XOf(1, 0));

    const struct {
        u32 Line;
        u16 Column;
    } marked[] = {{3, 2}, {1, 4}};
    for (const auto& [line, expected] : marked) {
        CAPTURE(line);
        PlaceCaret(line, 4);
        View.CurRunType = RunType::MarkedText;
        ViewCaretToLineStart(engine);
        CHECK(View.CaretColumn == expected);
    }
}
