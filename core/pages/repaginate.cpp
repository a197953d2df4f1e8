/*
 * Keeps the point where pagination resumes and finds the first line of a page. Marking only stores
 * the place and sets flags; the next step calls LineFindPageStart, clears PageUsed and measures
 * from there.
 */
#include "core/pages/repaginate.h"

#include <algorithm>

namespace {

// How many lines make one percent of the progress display.
constexpr u32 kProgressSteps = 100;

}  // namespace

void ViewMarkRepaginate(EngineView& view, const LinePlace& from) {
    // Where printed pages start moves with the layout as well.
    view.Print.Starts.Valid = false;
    PaginationState& pages = view.Pages;
    if (!pages.IsIdle() && from.Index > pages.PendingLine) return;
    pages.Pending = from.Line;
    pages.PendingLine = from.Index;
    pages.PendingPage = from.Page;
    pages.RepaintLine = kNoRepaintLine;
    pages.State.Clear(PaginateFlag::Idle);
    pages.State.Set(PaginateFlag::FromPageStart);
}

void ViewMarkRepaginateAtCaret(Engine& engine) {
    ViewMarkRepaginate(engine.View, CaretPlaceOf(engine));
}

void ViewMarkRepaginateFromStart(Engine& engine) {
    const LineRef closing = LineAt(engine, kClosingLine);
    ViewMarkRepaginate(engine.View, {closing ? closing->Next : kClosingLine, 0, 0});
}

void ViewCalcPageBody(EngineView& view, i32 headerHeight, i32 footerHeight) {
    view.Pages.BodyHeight = view.TextHeightPx - headerHeight - footerHeight;
    // 2500 lines give 25 a percent; 40 lines would give 0, so 1 is the least.
    view.Pages.ProgressStep = std::max<u32>(1, view.LineCount / kProgressSteps);
}

LinePlace LineFindPageStart(Engine& engine, LinePlace place) {
    LineRef line = LineAt(engine, place.Line);
    while (line && !line->Prev.IsClosing()) {
        const LineAddr previous = line->Prev;
        if (!line.MoveTo(previous) || line->BreaksPage()) break;
        place.Line = previous;
        --place.Index;
    }
    return place;
}
