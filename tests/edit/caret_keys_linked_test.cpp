#include <doctest/doctest.h>

#include <initializer_list>

#include "core/document/record_ref.h"
#include "core/fields/field_data.h"
#include "edit/caret_keys.h"
#include "include/engine_notifications.h"
#include "tests/edit/held_keys.h"
#include "tests/edit/line_view_fixture.h"
#include "tests/support/parent_window.h"

namespace {

constexpr u16 kLineHeight = LineViewFixture::kLineHeight;

using KeyMove = bool (*)(Engine& engine, CaretSnapshot& before);

// Paragraphs 15 pixels high in a view 400 pixels wide and `visibleLines` lines high; the keys take their snapshot as
// the key handler does.
class CaretFixture : public LineViewFixture {
public:
    explicit CaretFixture(std::initializer_list<const wchar_t*> texts = {L"0123456789abcdef", L"short", L"",
                                                                         L"0123456789abcdef", L"go don't stop_now"},
                          int visibleLines = 20)
        : LineViewFixture(texts, visibleLines) {}

    bool Press(KeyMove move) {
        CaretSnapshot before = CaretSnapshotTake(View);
        return move(engine, before);
    }
    bool Left() { return Press(CaretLeft); }
    bool Right() { return Press(CaretRight); }
    bool Up() { return Press(CaretLineUp); }
    bool Down() { return Press(CaretLineDown); }

    // The page keys, pressed `times` times.
    void PageDown(int times = 1) { Pages(CaretPageDown, times); }
    void PageUp(int times = 1) { Pages(CaretPageUp, times); }

private:
    void Pages(void (*page)(Engine& engine, CaretSnapshot& before), int times) {
        for (int press = 0; press < times; ++press) {
            CaretSnapshot before = CaretSnapshotTake(View);
            page(engine, before);
        }
    }
};

}  // namespace

TEST_CASE_FIXTURE(CaretFixture,
                  "Up and Down aim at the kept x while a key is held, and at the caret after a new press") {
    PlaceCaret(0, 12);
    CHECK(Down());
    CHECK(View.CaretLine == 1);
    CHECK(View.CaretY == kLineHeight);
    // The short line is passed beyond its text: the columns there are blanks.
    CHECK(View.CaretColumn > 5);
    CHECK(Down());
    CHECK(View.CaretLine == 2);
    CHECK(Down());
    CHECK(Caret() == TextPos{3, 12});
    CHECK(View.CaretY == 3 * kLineHeight);
    CHECK(View.KeptCaretX == XOf(0, 12));

    // A new press aims where the caret stands then.
    PlaceCaret(3, 2, 3 * kLineHeight);
    for (int press = 0; press < 3; ++press) CHECK(Up());
    CHECK(Caret() == TextPos{0, 2});
    CHECK(View.CaretY == 0);
    CHECK_FALSE(View.StateFlags.Has(StateFlag::NotifyHeld));
}

TEST_CASE_FIXTURE(CaretFixture, "Up on the first line and Down on the last answer false and leave the caret") {
    PlaceCaret(0, 4);
    CHECK_FALSE(Up());
    CHECK(Caret() == TextPos{0, 4});
    PlaceCaret(static_cast<u32>(Lines.size() - 1), 0, 90);
    CHECK_FALSE(Down());
    CHECK(View.CaretLineAddr() == kClosingLine);
    // Down onto the closing line stops before its end mark.
    PlaceCaret(4, 15, 60);
    CHECK(Down());
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK(View.CaretColumn == 0);
}

TEST_CASE_FIXTURE(CaretFixture,
                  "Shift extends the selection from the caret, and a move without it ends the selection") {
    PlaceCaret(0, 12);
    {
        const HeldKeys shift{VK_SHIFT};
        CHECK(Down());
        // With Shift the short line's end is as far as the caret goes.
        CHECK(Caret() == TextPos{1, 5});
        CHECK(View.StateFlags.Has(StateFlag::Selection));
        CHECK(Selection.Anchor() == TextPos{0, 12});
        CHECK(Selection.End() == TextPos{1, 5});
        CHECK(Right());
        CHECK(Caret() == TextPos{2, 0});
        CHECK(Selection.End() == TextPos{2, 0});
        CHECK(Left());
        CHECK(Selection.End() == TextPos{1, 5});
    }
    CHECK(Right());
    CHECK_FALSE(View.StateFlags.Has(StateFlag::Selection));
    CHECK(Caret() == TextPos{1, 6});

    // A caret past the text starts the selection at the line's end, and the snapshot says so.
    PlaceCaret(1, 9);
    const HeldKeys shift{VK_SHIFT};
    CaretSnapshot before = CaretSnapshotTake(View);
    CHECK(CaretLeft(engine, before));
    CHECK(before.Column == 5);
    CHECK(before.X == XOf(1, 5));
    CHECK(Selection.Anchor() == TextPos{1, 5});
    CHECK(Caret() == TextPos{1, 4});
}

TEST_CASE_FIXTURE(CaretFixture, "Right past the text goes on into the blanks, and onto the next line when it must") {
    PlaceCaret(1, 5);
    CHECK(Right());
    CHECK(Caret() == TextPos{1, 6});
    CHECK(View.CaretX == XOf(1, 6));
    // Back through the blanks one column at a time.
    PlaceCaret(1, 8);
    CHECK(Left());
    CHECK(Caret() == TextPos{1, 7});

    // With word wrap, the wrap width sends the caret on.
    View.DisplayFlags.Set(DisplayFlag::WordWrap);
    View.TextWidthPx = 1;
    PlaceCaret(1, 5);
    CHECK(Right());
    CHECK(Caret() == TextPos{2, 0});
    CHECK(View.CaretY == kLineHeight);

    // On the closing line the end mark is not passed.
    PlaceCaret(static_cast<u32>(Lines.size() - 1), 0);
    CHECK(Right());
    CHECK(View.CaretColumn == 0);
}

TEST_CASE_FIXTURE(CaretFixture, "Left from a line's start goes to the end of the line above, and stays on the first") {
    PlaceCaret(3, 0, 3 * kLineHeight);
    CHECK(Left());
    CHECK(Caret() == TextPos{2, 0});
    CHECK(Left());
    CHECK(Caret() == TextPos{1, 5});
    CHECK(View.CaretY == kLineHeight);
    PlaceCaret(0, 0);
    CHECK(Left());
    CHECK(Caret() == TextPos{0, 0});
    CHECK(View.CaretStep == 1);
}

TEST_CASE_FIXTURE(CaretFixture, "Ctrl steps by words, an underscore joining them and an apostrophe parting them") {
    const HeldKeys ctrl{VK_CONTROL};
    PlaceCaret(4, 17, 4 * kLineHeight);
    for (const u16 expected : {9, 7, 3, 0}) {
        CAPTURE(expected);
        CHECK(Left());
        CHECK(Caret() == TextPos{4, expected});
    }
    // On to the previous line with text, from its end.
    CHECK(Left());
    CHECK(Caret() == TextPos{3, 0});
    CHECK(View.CaretY == 3 * kLineHeight);
    for (const TextPos expected : {TextPos{3, 16}, TextPos{4, 0}, TextPos{4, 3}, TextPos{4, 7}, TextPos{4, 9}}) {
        CAPTURE(expected.Column);
        CHECK(Right());
        CHECK(Caret() == expected);
    }
}

TEST_CASE_FIXTURE(CaretFixture,
                  "Page Down turns a view's height under the caret and tells the parent at the last line") {
    ParentWindow parent;
    engine.Window = parent.CreateChild(L"STATIC", 7, {0, 0, 400, 60});
    View.TextRect.bottom = 2 * kLineHeight;
    PlaceCaret(0, 3, kLineHeight);
    PageDown();
    CHECK(View.CaretLine == 1);
    CHECK(View.CaretY == kLineHeight);
    CHECK(parent.CountOf(WLN_PAGEDOWN94) == 0);
    PageDown();
    CHECK(View.CaretLine == 2);
    PageDown(3);
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK(parent.CountOf(WLN_PAGEDOWN94) == 1);

    // Page Up walks back as far; at the start the first line is shown from its top.
    PageUp();
    CHECK(View.CaretLine == 4);
    PageUp(5);
    CHECK(View.CaretLine == 0);
    CHECK(View.CaretY == 0);
    CHECK(View.TopLine == 0);
}

namespace {

// A line that begins with an input field, its record's flags as given.
class FieldFixture : public CaretFixture {
public:
    FieldFixture()
        : CaretFixture({L"\x01"
                        L"abc",
                        L"x\x01y"}) {}

    void MakeField(LineAddr at, int run, u16 flags, u16 width) {
        const VHandle object = VMemAlloc(Heap, sizeof(FieldObj));
        REQUIRE(object != VHandle::None);
        {
            const VMemView<FieldObj> field(Heap, object);
            field->Width = width;
            field->FlagWord = flags;
        }
        const LineRef line = LineAt(engine, at);
        RunRef record = RunAt(engine, line->FirstRun());
        for (int skip = 0; skip < run; ++skip) record.MoveTo(record->Next);
        record->Type = RunType::FirstField;
        record->ObjectHandle = object;
    }
};

}  // namespace

TEST_CASE_FIXTURE(FieldFixture, "An empty leading field keeps the caret behind it") {
    FillLine(Lines[0],
             L"\x01"
             L"abc",
             {{RunType::Text, 1, {.Font = Font}}, {RunType::Text, 3, {.Font = Font}}});
    MakeField(Lines[0], 0, 0, 0);
    PlaceCaret(0, 2);
    CHECK(Left());
    CHECK(Caret() == TextPos{0, 1});
    CHECK(Left());
    CHECK(Caret() == TextPos{0, 1});
}

TEST_CASE_FIXTURE(FieldFixture, "Right stops on an enabled field, and a character 1 of text is only text") {
    // In a text run the character is passed like any other.
    FillLine(Lines[1], L"x\x01y", {{RunType::Text, 3, {.Font = Font}}});
    PlaceCaret(1, 1);
    CHECK(Right());
    CHECK(Caret() == TextPos{1, 2});

    FillLine(
        Lines[1], L"x\x01y",
        {{RunType::Text, 1, {.Font = Font}}, {RunType::Text, 1, {.Font = Font}}, {RunType::Text, 1, {.Font = Font}}});
    MakeField(Lines[1], 1, static_cast<u16>(FieldFlag::Enabled), 40);
    PlaceCaret(1, 1);
    CHECK(Right());
    CHECK(Caret() == TextPos{1, 1});
    // With Shift it is passed all the same.
    const HeldKeys shift{VK_SHIFT};
    CHECK(Right());
    CHECK(Caret() == TextPos{1, 2});
}

TEST_CASE_FIXTURE(CaretFixture, "A line step out of the view moves the caret and answers false, for the scroll") {
    View.TextRect.bottom = 2 * kLineHeight;
    PlaceCaret(0, 3, kLineHeight);
    CHECK_FALSE(Down());
    CHECK(View.CaretLine == 1);
    PlaceCaret(3, 3, 0);
    CHECK_FALSE(Up());
    CHECK(View.CaretLine == 2);
}

TEST_CASE_FIXTURE(CaretFixture, "Shift with a page key extends the selection to where the page put the caret") {
    View.TextRect.bottom = 2 * kLineHeight;
    PlaceCaret(0, 3);
    const HeldKeys shift{VK_SHIFT};
    PageDown();
    CHECK(View.StateFlags.Has(StateFlag::Selection));
    CHECK(Selection.Anchor() == TextPos{0, 3});
    CHECK(Selection.End() == Caret());
    CHECK(View.CaretLine == 1);
}

TEST_CASE_FIXTURE(CaretFixture, "Page Up that reaches the document's start puts the caret on the first line") {
    View.TextRect.bottom = 3 * kLineHeight;
    // The lines above the caret fill its y: the caret keeps its place in the window.
    PlaceCaret(4, 3, kLineHeight);
    PageUp();
    CHECK(View.CaretLine == 2);
    CHECK(View.CaretY == kLineHeight);
    CHECK(View.TopLine == 1);
    // Two lines up from y 30 leaves one line above the caret: the view and the caret go to the start.
    PlaceCaret(3, 3, 2 * kLineHeight);
    View.TopLineTop = 5;
    PageUp();
    CHECK(Caret() == TextPos{0, 3});
    CHECK(View.CaretY == 0);
    CHECK(View.CaretLineAddr() == Lines[0]);
    CHECK(View.TopLine == 0);
    CHECK(View.TopLineAddr() == Lines[0]);
    CHECK(View.TopLineTop == 0);
    CHECK(View.TopLineSkip == 0);
}

TEST_CASE_FIXTURE(CaretFixture,
                  "Page Down in free scrolling starts at the first line shown and tells of the end again") {
    ParentWindow parent;
    engine.Window = parent.CreateChild(L"STATIC", 7, {0, 0, 400, 60});
    View.OptionFlags.Set(OptionFlag::FreeScroll);
    View.TextRect.bottom = 2 * kLineHeight;
    PlaceCaret(3, 3, kLineHeight);
    View.TopLine = 2;
    View.SetTopLineAddr(Lines[2]);
    // From line 2 the walk covers the caret's y and the view, ends exactly with line 4 and goes on to the last line.
    PageDown();
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK(View.TopLine == 4);
    CHECK(parent.CountOf(WLN_PAGEDOWN94) == 1);

    // A walk that ends on the last line tells of it, and again once the first line shown is found.
    PlaceCaret(4, 3, 0);
    View.TopLine = 4;
    View.SetTopLineAddr(Lines[4]);
    PageDown();
    CHECK(View.CaretLineAddr() == kClosingLine);
    CHECK(parent.CountOf(WLN_PAGEDOWN94) == 3);
}

TEST_CASE_FIXTURE(CaretFixture, "A tab is passed by one column whatever the step, and a 9 in text by the step") {
    FillLine(
        Lines[1], L"a\tb\tc",
        {{RunType::Text, 1, {.Font = Font}}, {RunType::Tab, 1, {.Font = Font}}, {RunType::Text, 3, {.Font = Font}}});
    const struct {
        u16 From;
        bool Right;
        u16 Expected;
    } cases[] = {
        {2, false, 1},  // back over the tab
        {1, true, 2},   // on over it
        {5, false, 3},  // back over text, the 9 in it too
        {2, true, 4},
    };
    for (const auto& [from, right, expected] : cases) {
        CAPTURE(from);
        PlaceCaret(1, from);
        View.CaretStep = 2;
        CHECK((right ? Right() : Left()));
        CHECK(Caret() == TextPos{1, expected});
        CHECK(View.CaretStep == 1);
    }
}
