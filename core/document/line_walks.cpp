/*
 * Walks the ring of lines from the caret line or a given place, and derives the view's top line
 * and the caret's y from such walks. The pixel walks gather heights, steps and page breaks in a
 * tally, but move the reported line only onto shown lines; the others still use up steps. Steps
 * and pages run negative going back. A page break belongs to the line it follows, so it is counted
 * on leaving that line forward and on reaching it backward.
 */
#include "core/document/line_walks.h"

#include <algorithm>

namespace {

// The paragraph kinds that the level test answers for themselves.
bool IsPlainKind(u8 result) {
    return result == ParaKind::Plain || result == ParaKind::PlainFixed;
}

// Limit 0 lifts the level limit, so a LevelHeading of any level answers Heading, and only Plain
// and PlainFixed let the walk pass.
bool StopsAt(StopTest stop, const LineRec& line) {
    return stop == StopTest::Honour && !IsPlainKind(LineLevelTest(line, 0).Result);
}

// The level test answers Heading for a heading within the limit, Plain for one beyond it.
u8 HeadingIf(bool within) {
    return within ? ParaKind::Heading : ParaKind::Plain;
}

}  // namespace

bool IsVisibleLine(const Engine& engine, const LineRec& line) {
    return line.Has(LineFlag::Shown) &&
           (!line.Has(LineFlag::Hidden) || engine.View.DisplayFlags.Has(DisplayFlag::ShowHidden));
}

// With limit 2, a Heading or LevelHeading of level 2 still answers Heading and one of level 3
// Plain, while an Opening line already turns Plain at level 2.
LevelTest LineLevelTest(const LineRec& line, u8 limit) {
    const u8 level = line.Level;
    const u8 kind = line.Kind;
    const bool withinLimit = limit == 0 || level <= limit;
    switch (kind) {
    case ParaKind::Heading: return {HeadingIf(level == 0 || withinLimit), level};
    case ParaKind::GroupContinues:
    case ParaKind::Opening:
    case ParaKind::Opened: return {limit != 0 && level >= limit ? u8{ParaKind::Plain} : kind, level};
    case ParaKind::LevelHeading: return {HeadingIf(withinLimit), level};
    default: return {kind, level};
    }
}

namespace {

// The lines walked so far, and the shown line reached last.
struct PixelTally {
    PixelWalk Walk;
    Pos64 Sum = 0;  // the heights of the shown lines walked
    i32 Steps = 0;
    i32 Pages = 0;

    // The step count is copied only here, so lines walked after the last shown one do not move the
    // result.
    void Reach(const LineRef& line) {
        Sum += line->Height();
        Walk.Line = line.Address();
        Walk.Steps = Steps;
    }
};

// Going forward, the walk also stops in front of the line after marked text.
bool StopsBefore(const Engine& engine, StopTest stop, const LineRec& line) {
    // Nothing in the walk changes CurRunType, so with marked text there the walk ends right after
    // the caret line.
    return StopsAt(stop, line) || (stop == StopTest::Honour && engine.View.CurRunType == RunType::MarkedText);
}

PixelWalk WalkPixelsForward(Engine& engine, i32 distance, StopTest stop) {
    PixelTally tally{.Walk = {.Line = engine.View.CaretLineAddr()}};
    LineRef line = CaretLineOf(engine);
    // With the caret on the closing line nothing is walked, and Overshoot comes out as -distance.
    while (line && !tally.Walk.Line.IsClosing()) {
        ++tally.Steps;
        if (IsVisibleLine(engine, *line)) tally.Reach(line);
        // A break after the line that fills the distance lies beyond the walk: after a first line
        // of 20 pixels, distance 20 leaves it out and 21 counts it.
        if (line->BreaksPage() && tally.Sum < distance) ++tally.Pages;
        if (line.Address().IsClosing() || !line.MoveTo(line->Next)) break;
        if (StopsBefore(engine, stop, *line)) {
            tally.Walk.Stopped = true;
            break;
        }
        if (IsVisibleLine(engine, *line)) tally.Walk.Pages = tally.Pages;
        if (tally.Sum >= distance) break;
    }
    tally.Walk.Overshoot = static_cast<i32>(tally.Sum - distance);
    return tally.Walk;
}

PixelWalk WalkPixelsBack(Engine& engine, i32 distance, StopTest stop) {
    PixelTally tally{.Walk = {.Line = engine.View.CaretLineAddr()}};
    LineRef line = CaretLineOf(engine);
    while (line && !line->Prev.IsClosing()) {
        // Tests the line about to be left, the caret line first, so a marked line is reached but
        // not passed.
        if (StopsAt(stop, *line)) {
            tally.Walk.Stopped = true;
            break;
        }
        if (!line.MoveTo(line->Prev)) break;
        --tally.Steps;
        if (line->BreaksPage()) --tally.Pages;
        if (IsVisibleLine(engine, *line)) {
            tally.Reach(line);
            tally.Walk.Pages = tally.Pages;
        }
        if (tally.Sum >= -Pos64{distance}) break;
    }
    tally.Walk.Overshoot = static_cast<i32>(distance + tally.Sum);
    return tally.Walk;
}

}  // namespace

PixelWalk LineWalkPixels(Engine& engine, i32 distance, StopTest stop) {
    if (!engine.View.ModeFlags.Has(ModeFlag::ParagraphBarrier)) stop = StopTest::Ignore;
    return distance > 0 ? WalkPixelsForward(engine, distance, stop) : WalkPixelsBack(engine, distance, stop);
}

CountWalk LineWalkCount(Engine& engine, i32 count, WalkLines which) {
    CountWalk walk{.Line = engine.View.CaretLineAddr()};
    LineRef line = CaretLineOf(engine);
    i32 pages = 0;
    const auto counts = [&](const LineRec& record) { return which == WalkLines::All || IsVisibleLine(engine, record); };
    if (count >= 1) {
        for (i32 step = 0; step < count && line && !line.Address().IsClosing(); ++step) {
            if (line->BreaksPage()) ++pages;
            const bool counted = counts(*line);
            if (counted) walk.Distance += line->Height();
            if (!line.MoveTo(line->Next)) break;
            if (counted) walk = {line.Address(), step + 1, pages, walk.Distance};
        }
        return walk;
    }
    for (i32 step = 0; step < -count && line && !line->Prev.IsClosing(); ++step) {
        if (!line.MoveTo(line->Prev)) break;
        if (line->BreaksPage()) --pages;
        if (counts(*line)) walk = {line.Address(), -(step + 1), pages, walk.Distance - line->Height()};
    }
    return walk;
}

LinePlace CaretPlaceOf(const Engine& engine) {
    return {engine.View.CaretLineAddr(), engine.View.CaretLine, engine.View.CaretPage};
}

// `place` follows each line passed, shown or not, so that Index and Page keep matching Line.
bool LineStepVisible(Engine& engine, LinePlace& place, Direction direction) {
    LineRef line = LineAt(engine, place.Line);
    while (line) {
        if (direction == Direction::Backward) {
            if (line->Prev.IsClosing() || !line.MoveTo(line->Prev)) return false;
            --place.Index;
            if (line->BreaksPage()) --place.Page;
        } else {
            if (line.Address().IsClosing()) return false;
            if (line->BreaksPage()) ++place.Page;
            if (!line.MoveTo(line->Next)) return false;
            ++place.Index;
        }
        place.Line = line.Address();
        if (IsVisibleLine(engine, *line)) return true;
    }
    return false;
}

void ViewTopLineFromCaret(Engine& engine) {
    EngineView& view = engine.View;
    view.TopLineTop = -Pos64{view.CaretY};
    // A walk back by nothing would still take the line above: the caret line is at the top itself.
    if (view.CaretY == 0) {
        view.TopLine = view.CaretLine;
        view.SetTopLineAddr(view.CaretLineAddr());
        view.TopLineSkip = 0;
        return;
    }
    const PixelWalk walk = LineWalkPixels(engine, -static_cast<i32>(view.CaretY), StopTest::Ignore);
    view.TopLine = static_cast<u32>(static_cast<i64>(view.CaretLine) + walk.Steps);
    view.SetTopLineAddr(walk.Line);
    // A negative overshoot means the lines above do not fill CaretY; it would wrap in the u16.
    view.TopLineSkip = static_cast<u16>(std::max(walk.Overshoot, 0));
}

void CaretFitToLinesAbove(Engine& engine) {
    EngineView& view = engine.View;
    const PixelWalk walk = LineWalkPixels(engine, -static_cast<i32>(view.CaretY), StopTest::Ignore);
    // With CaretY 50 and only 40 pixels of lines above, Overshoot is -10: CaretY becomes 40 and
    // TopLineTop grows by 10.
    if (walk.Overshoot >= 0) return;
    view.CaretY = static_cast<u16>(view.CaretY + walk.Overshoot);
    view.TopLineTop -= walk.Overshoot;
}
