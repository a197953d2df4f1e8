#include "core/document/line_walks.h"

#include <algorithm>

namespace {

// The paragraph kinds that the level test answers for themselves.
bool IsPlainKind(u8 result) {
    return result == 0 || result == 2;
}

bool StopsAt(StopTest stop, const LineRec& line) {
    return stop == StopTest::Honour && !IsPlainKind(LineLevelTest(line, 0).Result);
}

}  // namespace

bool IsVisibleLine(const Engine& engine, const LineRec& line) {
    return line.Has(LineFlag::Shown) &&
           (!line.Has(LineFlag::Hidden) || engine.View.DisplayFlags.Has(DisplayFlag::ShowHidden));
}

LevelTest LineLevelTest(const LineRec& line, u8 limit) {
    const u8 level = line.Level;
    const u8 kind = line.Kind;
    const bool withinLimit = limit == 0 || level <= limit;
    switch (kind) {
    case 1: return {static_cast<u8>(level == 0 || withinLimit ? 1 : 0), level};
    case 4:
    case 5:
    case 7: return {static_cast<u8>(limit != 0 && level >= limit ? 0 : kind), level};
    case 6: return {static_cast<u8>(withinLimit ? 1 : 0), level};
    default: return {kind, level};
    }
}

PixelWalk LineWalkPixels(Engine& engine, i32 distance, StopTest stop) {
    if (!engine.View.ModeFlags.Has(ModeFlag::ParagraphBarrier)) stop = StopTest::Ignore;
    PixelWalk walk{.Line = engine.View.CaretLineAddr()};
    LineRef line = CaretLineOf(engine);
    Pos64 sum = 0;
    i32 steps = 0;
    i32 pages = 0;
    if (distance > 0) {
        while (line && !walk.Line.IsClosing()) {
            ++steps;
            if (IsVisibleLine(engine, *line)) {
                sum += line->Height();
                walk.Line = line.Address();
                walk.Steps = steps;
            }
            if (line->BreaksPage() && sum < distance) ++pages;
            if (line.Address().IsClosing() || !line.MoveTo(line->Next)) break;
            if (StopsAt(stop, *line) || (stop == StopTest::Honour && engine.View.CurRunType == RunType::MarkedText)) {
                walk.Stopped = true;
                break;
            }
            if (IsVisibleLine(engine, *line)) walk.Pages = pages;
            if (sum >= distance) break;
        }
        walk.Overshoot = static_cast<i32>(sum - distance);
        return walk;
    }
    while (line && !line->Prev.IsClosing()) {
        if (StopsAt(stop, *line)) {
            walk.Stopped = true;
            break;
        }
        if (!line.MoveTo(line->Prev)) break;
        --steps;
        if (line->BreaksPage()) --pages;
        if (IsVisibleLine(engine, *line)) {
            sum += line->Height();
            walk.Line = line.Address();
            walk.Steps = steps;
            walk.Pages = pages;
        }
        if (sum >= -Pos64{distance}) break;
    }
    walk.Overshoot = static_cast<i32>(distance + sum);
    return walk;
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
    const PixelWalk walk = LineWalkPixels(engine, -static_cast<i32>(view.CaretY), StopTest::Ignore);
    view.TopLine = static_cast<u32>(static_cast<i64>(view.CaretLine) + walk.Steps);
    view.SetTopLineAddr(walk.Line);
    view.TopLineTop = -Pos64{view.CaretY};
    view.TopLineSkip = static_cast<u16>(std::max(walk.Overshoot, 0));
}
