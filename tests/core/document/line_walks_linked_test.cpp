/*
 * Checks how lines are walked, by pixels, by count or one visible step at a time, and how a view's
 * place is saved and found again. Build makes a ring of lines with known heights, and PutCaret
 * sets the line where a walk starts. Results are compared through Lines, where a position is also
 * the line's index in the document and the last entry is the closing line. The later tests use the
 * same ring for the view stack and for finding the top line from the caret.
 */
#include <doctest/doctest.h>

#include <vector>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/engine/view_stack.h"
#include "tests/support/check_document.h"
#include "tests/support/document_fixture.h"

namespace {

struct LineSpec {
    u16 Height = 10;
    Flags<LineFlag> Flags = LineFlag::Shown;
};

// Lines of known heights in front of the closing line, which is 10 high; the caret is on the first line.
class Walks : public DocumentFixture {
public:
    // Call this once and before PutCaret, since it appends the closing line to Lines and puts the
    // caret on index 0. Inserting each line in front of the closing line keeps the order of the
    // specs. LineCount is raised by hand because the record insert is used directly.
    void Build(const std::vector<LineSpec>& specs) {
        for (const LineSpec& spec : specs) {
            const LineAddr added = *LineRecInsertBefore(engine, kClosingLine, kClosingLine);
            LineRef line = LineAt(engine, added);
            line->Ascent = spec.Height;
            line->Set(spec.Flags);
            Lines.push_back(added);
            ++View.LineCount;
        }
        LineAt(engine, kClosingLine)->Ascent = 10;
        Lines.push_back(kClosingLine);
        PutCaret(0);
    }

    // The caret line is held both as an address and as an index, so both must change together.
    void PutCaret(u32 index) {
        View.SetCaretLineAddr(Lines[index]);
        View.CaretLine = index;
    }

    std::vector<LineAddr> Lines;
};

constexpr Flags<LineFlag> kHidden{LineFlag::Shown, LineFlag::Hidden};
constexpr Flags<LineFlag> kBreak{LineFlag::Shown, LineFlag::ManualPageBreak};

}  // namespace

TEST_CASE_FIXTURE(Walks, "A walk by pixels stops at the line that reaches the distance") {
    Build({{10}, {20}, {10, kBreak}, {10}});
    struct Case {
        i32 Distance;
        u32 Line;
        i32 Overshoot;
        i32 Steps;
    };
    // The heights add up from the caret line to 10, 30, 40, 50 and 60. A distance of 11 is first
    // reached at 30, on index 1, with an overshoot of 19. A distance of 500 is never reached, so
    // the walk ends on the closing line with 60 - 500 = -440.
    for (const Case& test : {Case{1, 0, 9, 1}, {10, 0, 0, 1}, {11, 1, 19, 2}, {35, 2, 5, 3}, {500, 4, -440, 5}}) {
        CAPTURE(test.Distance);
        const PixelWalk walk = LineWalkPixels(engine, test.Distance, StopTest::Ignore);
        CHECK(walk.Line == Lines[test.Line]);
        CHECK(walk.Overshoot == test.Overshoot);
        CHECK(walk.Steps == test.Steps);
    }
    PutCaret(4);
    // Going back, the caret line's own height does not count: 10, 10 and 20 make 40, which passes
    // 25 by 15 on index 1. The page break on index 2 is crossed on the way, hence -1.
    const PixelWalk back = LineWalkPixels(engine, -25, StopTest::Ignore);
    CHECK(back.Line == Lines[1]);
    CHECK(back.Steps == -3);
    CHECK(back.Overshoot == 15);
    CHECK(back.Pages == -1);
}

TEST_CASE_FIXTURE(Walks, "Walks skip hidden lines unless hidden text is shown, but count their page breaks") {
    Build({{10}, {10, kHidden.With(LineFlag::ManualPageBreak)}, {10}});
    // The hidden line uses up one of the 3 steps and its page break counts, but its height does
    // not: the distance is 10 + 10. LineStepVisible below passes over it in one step, yet still
    // adds it to the index.
    const CountWalk three = LineWalkCount(engine, 3, WalkLines::Shown);
    CHECK(three.Line == kClosingLine);
    CHECK(three.Step == 3);
    CHECK(three.Pages == 1);
    CHECK(three.Distance == 20);

    LinePlace place = CaretPlaceOf(engine);
    CHECK(LineStepVisible(engine, place, Direction::Forward));
    CHECK(place.Line == Lines[2]);
    CHECK(place.Index == 2);
    CHECK(place.Page == 1);

    View.DisplayFlags.Set(DisplayFlag::ShowHidden);
    place = CaretPlaceOf(engine);
    CHECK(LineStepVisible(engine, place, Direction::Forward));
    CHECK(place.Line == Lines[1]);
    // With hidden text shown, the first two lines both give their 10 pixels.
    CHECK(LineWalkCount(engine, 2, WalkLines::Shown).Distance == 20);
}

// The lines form a ring, so a step past the closing line would come round to the first one. A
// refused step returns false and leaves the place where it was.
TEST_CASE_FIXTURE(Walks, "Stepping stops at both ends of the ring") {
    Build({{10}, {10}});
    LinePlace place = CaretPlaceOf(engine);
    CHECK_FALSE(LineStepVisible(engine, place, Direction::Backward));
    CHECK(place.Line == Lines[0]);
    CHECK(LineWalkCount(engine, -1, WalkLines::Shown).Step == 0);

    PutCaret(1);
    place = CaretPlaceOf(engine);
    CHECK(LineStepVisible(engine, place, Direction::Forward));
    CHECK(place.Line == kClosingLine);
    CHECK_FALSE(LineStepVisible(engine, place, Direction::Forward));
    CHECK(place.Line == kClosingLine);
}

TEST_CASE_FIXTURE(Walks, "A count walk goes back by lines, taking their heights off") {
    Build({{10}, {20}, {30}});
    PutCaret(3);
    // The walk takes off the heights of the lines it enters, 30 and then 20, and not the 10 of the
    // closing line it starts from.
    const CountWalk walk = LineWalkCount(engine, -2, WalkLines::Shown);
    CHECK(walk.Line == Lines[1]);
    CHECK(walk.Step == -2);
    CHECK(walk.Distance == -50);
}

TEST_CASE("The level test reads the paragraph kind against the limit") {
    struct Case {
        u8 Kind, Level, Limit, Result;
    };
    // Each row is kind, level, limit and result. In these rows a limit of 0 lets kind 1 through at
    // level 6, where a limit of 5 turns it into 0. Kind 4 already gives 0 when its level equals
    // the limit. Kind 6 is reported as 1 within the limit, while kinds 2, 7 and 9 come back
    // unchanged whatever the limit.
    for (const Case& test : {Case{0, 3, 1, 0},
                             {2, 3, 1, 2},
                             {9, 1, 1, 9},
                             {1, 0, 5, 1},
                             {1, 6, 5, 0},
                             {1, 6, 0, 1},
                             {4, 5, 5, 0},
                             {4, 4, 5, 4},
                             {7, 9, 0, 7},
                             {6, 2, 3, 1},
                             {6, 4, 3, 0}}) {
        CAPTURE(test.Kind);
        CAPTURE(test.Level);
        CAPTURE(test.Limit);
        const LineRec line{.Level = test.Level, .Kind = test.Kind};
        CHECK(LineLevelTest(line, test.Limit).Result == test.Result);
    }
}

TEST_CASE_FIXTURE(Walks, "A walk with the paragraph barrier stops in front of a marked paragraph") {
    Build({{10}, {10}, {10}});
    LineAt(engine, Lines[2])->Kind = 1;
    View.ModeFlags.Set(ModeFlag::ParagraphBarrier);
    // All the lines together are 40 high, so a distance of 100 cannot end the walk early; the mark
    // on index 2 does. StopTest::Honour has this effect only while the mode flag is set, as the
    // last check shows.
    const PixelWalk walk = LineWalkPixels(engine, 100, StopTest::Honour);
    CHECK(walk.Stopped);
    CHECK(walk.Line == Lines[1]);
    View.ModeFlags.Clear(ModeFlag::ParagraphBarrier);
    CHECK_FALSE(LineWalkPixels(engine, 100, StopTest::Honour).Stopped);
}

TEST_CASE_FIXTURE(Walks, "A pushed view comes back whole, its lines found again by index") {
    Build({{10}, {10}, {10}, {10}});
    PutCaret(3);
    View.CaretColumn = 7;
    View.CaretY = 40;
    View.CurFont = 2;
    View.StateFlags.Set(StateFlag::Selection);
    Selection = {.AnchorColumn = 1, .AnchorLine = 1, .EndColumn = 7, .EndLine = 3};
    Find.HitLine = 3;
    ViewStackPush(engine);

    // Everything saved is overwritten first, so the checks after the pop cannot pass on values
    // that were merely left in place.
    PutCaret(0);
    View.CaretColumn = 0;
    View.CurFont = 0;
    View.StateFlags.Clear(StateFlag::Selection);
    Selection = {};
    Find = {};
    ViewStackPop(engine);
    CHECK(View.CaretLineAddr() == Lines[3]);
    CHECK(View.CaretColumn == 7);
    CHECK(View.CaretY == 40);
    CHECK(View.CurFont == 2);
    CHECK(View.StateFlags.Has(StateFlag::Selection));
    CHECK(Selection.End() == TextPos{3, 7});
    CHECK(Find.HitLine == 3);

    SUBCASE("lines removed meanwhile") {
        ViewStackPush(engine);
        // Both calls unlink the line just before the closing one, so indexes 3 and 2 go. The saved
        // caret index 3 is then past the end and is brought down to 2, now the closing line; the
        // selection's end follows the same rule.
        LineRecUnlinkPrev(engine, Lines[4]);
        LineRecUnlinkPrev(engine, Lines[4]);
        View.LineCount -= 2;
        ViewStackPop(engine);
        CHECK(View.CaretLine == 2);
        CHECK(View.CaretLineAddr() == kClosingLine);
        CHECK(Selection.EndLine == 2);
    }
    // The pop above has already emptied the stack, so this one has to leave the view as it is.
    SUBCASE("an empty stack") {
        ViewStackPop(engine);
        CHECK(View.CaretColumn == 7);
    }
    CHECK(CheckDocument(engine) == "");
}

TEST_CASE_FIXTURE(Walks, "The first line shown is found back from the caret, with what of it lies above the view") {
    Build({{10}, {10}, {10}});
    PutCaret(2);
    View.CaretY = 15;
    // The caret line's top is at 15, so the 10-high lines above it start at 5 and -5. Index 0 is
    // therefore the first one showing, with 5 of its pixels above the view.
    ViewTopLineFromCaret(engine);
    CHECK(View.TopLine == 0);
    CHECK(View.TopLineAddr() == Lines[0]);
    CHECK(View.TopLineSkip == 5);
    CHECK(View.TopLineTop == -15);
    // A caret line at the top of the view is the first line shown, whole.
    View.CaretY = 0;
    ViewTopLineFromCaret(engine);
    CHECK(View.TopLine == 2);
    CHECK(View.TopLineAddr() == Lines[2]);
    CHECK(View.TopLineSkip == 0);
}
