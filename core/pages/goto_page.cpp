// Moving the caret by pages. Pagination runs ahead of the caret as far as the page breaks it passes need.
#include <optional>

#include "base/user.h"
#include "core/document/line_walks.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "core/pages/paginate.h"
#include "core/pages/paginate_status.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"

namespace {

// Paginates synchronously while `more` asks for it, showing the page from the first step on.
template <typename More>
void PaginateWhile(Engine& engine, std::optional<PaginateStatus>& status, More more) {
    const PaginationState& pages = engine.View.Pages;
    while (!pages.IsIdle() && more() && !EngineGone(engine)) {
        if (!status) status.emplace(engine);
        PaginateStep(engine, StepKind::Synchronous, StepStatus::Shown);
    }
}

void PutCaret(EngineView& view, const LinePlace& place, Pos64 top) {
    view.SetCaretLineAddr(place.Line);
    view.CaretLine = place.Index;
    view.CaretPage = place.Page;
    view.CaretLineTop = top;
}

// Walks the caret back to `target`, an earlier line, taking the heights of the shown lines passed off its top.
void CaretBackTo(Engine& engine, const LinePlace& target) {
    EngineView& view = engine.View;
    Pos64 top = view.CaretLineTop;
    LineRef line = CaretLineOf(engine);
    LineAddr at = view.CaretLineAddr();
    while (line && at != target.Line && !line->Prev.IsClosing()) {
        at = line->Prev;
        if (!line.MoveTo(at)) break;
        if (IsVisibleLine(engine, *line)) top -= line->Height();
    }
    PutCaret(view, target, std::max<Pos64>(top, 0));
}

// The caret goes to the first line of its page.
void CaretToPageStart(Engine& engine) {
    CaretBackTo(engine, LineFindPageStart(engine, CaretPlaceOf(engine)));
}

// From the first line of a page, to the first line of the page before.
void CaretToPreviousPage(Engine& engine) {
    EngineView& view = engine.View;
    LinePlace previous = CaretPlaceOf(engine);
    if (const LineRef line = CaretLineOf(engine)) previous.Line = line->Prev;
    --previous.Index;
    --previous.Page;
    CaretBackTo(engine, LineFindPageStart(engine, previous));
    view.CaretPage = previous.Page;
}

// Column 0 of the caret line, with the format that stands there.
void CaretToLineStart(Engine& engine) {
    EngineView& view = engine.View;
    view.CaretColumn = 0;
    if (const LineRef line = CaretLineOf(engine)) view.CaretX = LineCharToX(engine, line, 0);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

}  // namespace

bool GotoNextPage(Engine& engine) {
    EngineView& view = engine.View;
    const PaginationState& pages = view.Pages;
    if (view.CaretLineAddr().IsClosing()) return false;
    std::optional<PaginateStatus> status;
    PaginateWhile(engine, status, [&] { return pages.PendingLine <= view.CaretLine || view.PageCount < 2; });
    if (view.PageCount < 2) return false;
    LinePlace place = CaretPlaceOf(engine);
    Pos64 top = view.CaretLineTop;
    bool newPage = false;
    for (;;) {
        // A line's page break is settled once pagination has placed the line after it.
        PaginateWhile(engine, status, [&] { return pages.PendingLine <= place.Index + 1; });
        if (EngineGone(engine)) return false;
        const LineRef line = LineAt(engine, place.Line);
        if (!line) return false;
        if (newPage && IsVisibleLine(engine, *line)) break;
        if (place.Line.IsClosing()) return false;
        if (line->BreaksPage()) {
            newPage = true;
            ++place.Page;
        }
        if (IsVisibleLine(engine, *line)) top += line->Height();
        place = {line->Next, place.Index + 1, place.Page};
    }
    PutCaret(view, place, top);
    return true;
}

void GotoPage(Engine& engine, u16 number) {
    const auto cursor = ShowWaitCursor();
    EngineView& view = engine.View;
    const PaginationState& pages = view.Pages;
    // Redraw comes back on at the end only when it was on.
    const bool redraw = view.StateFlags.Has(StateFlag::Redraw);
    if (redraw) ViewSetRedraw(engine, false);
    {
        std::optional<PaginateStatus> status;
        PaginateWhile(engine, status, [&] {
            const bool known = pages.PendingLine >= view.CaretLine && view.CaretPage + 1 < view.PageCount &&
                               pages.PendingPage >= view.CaretPage;
            return !known;
        });
    }
    if (EngineGone(engine)) return;
    const u16 target = number > 0 ? static_cast<u16>(number - 1) : 0;
    CaretToPageStart(engine);
    while (view.CaretPage > target && view.CaretLine > 0) CaretToPreviousPage(engine);
    while (view.CaretPage < target && GotoNextPage(engine)) {
    }
    if (EngineGone(engine)) return;
    CaretToLineStart(engine);
    if (redraw) ViewSetRedraw(engine, true);
}
