// One step of pagination: the pending line is measured on the reference device and placed on the page being built,
// or a heading is placed with the section it opens.
#include <algorithm>
#include <cwchar>

#include "core/document/line_walks.h"
#include "core/measure/print_metrics.h"
#include "core/pages/paginate.h"
#include "core/pages/paginate_status.h"
#include "core/pages/para_extra.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "include/engine/page_messages.h"
#include "include/engine_notifications.h"

namespace {

// The system's own timer message, which does not count as input.
constexpr UINT kSysTimer = 0x118;

struct MessageRange {
    UINT First;
    UINT Last;
};

// Every message but the system's timer, mouse moves, cursor settings and non-client mouse moves, which keep coming
// while the mouse merely rests over the window.
constexpr MessageRange kInputRanges[] = {
    {0, WM_SETCURSOR - 1},
    {WM_SETCURSOR + 1, WM_NCMOUSEMOVE - 1},
    {WM_NCMOUSEMOVE + 1, kSysTimer - 1},
    {kSysTimer + 1, WM_MOUSEMOVE - 1},
    {WM_MOUSEMOVE + 1, UINT_MAX},
};

bool InputWaits() {
    MSG message;
    return std::ranges::any_of(kInputRanges, [&message](const MessageRange& range) {
        return PeekMessageW(&message, nullptr, range.First, range.Last, PM_NOREMOVE | PM_NOYIELD) != FALSE;
    });
}

// The line that background pagination has reached, as a status text.
void ShowPendingLine(Engine& engine) {
    wchar_t text[32];
    const int length =
        std::swprintf(text, std::size(text), L"Zeile: %lu", static_cast<unsigned long>(engine.View.Pages.PendingLine));
    NotifyStatusText(engine, {text, static_cast<size_t>(std::max(length, 0))});
}

void ReportPageChange(Engine& engine) {
    PaginationState& pages = engine.View.Pages;
    if (pages.PendingPage == pages.ReportedPage) return;
    pages.ReportedPage = pages.PendingPage;
    NotifyParent(engine, WLN_PAGECOUNTCHANGED, {pages.PendingPage});
}

LinePlace PendingPlace(const PaginationState& pages) {
    return {pages.Pending, pages.PendingLine, pages.PendingPage};
}

// The line after `place`; the closing line, which ends pagination, when the ring cannot be followed.
LinePlace NextOf(Engine& engine, const LinePlace& place) {
    const LineRef line = LineAt(engine, place.Line);
    return line ? LinePlace{line->Next, place.Index + 1, place.Page} : LinePlace{kClosingLine, place.Index, place.Page};
}

i32 PrintHeight(Engine& engine, const LineRec& line) {
    return static_cast<i32>(std::min<u32>(LineMeasureForPrint(engine, line).Height, INT32_MAX));
}

// Ends the page after the line before `place`, which then opens the next page. A line with a manual break there
// has ended the page already and is counted.
void BreakBefore(Engine& engine, const LinePlace& place) {
    EngineView& view = engine.View;
    // The first line follows the closing line, and has no line before it on its page.
    LineRef line = LineAt(engine, place.Line);
    if (line && !line->Prev.IsClosing() && line.MoveTo(line->Prev)) {
        if (!line->BreaksPage()) {
            ++view.PageCount;
            if (view.CaretLine >= place.Index) ++view.CaretPage;
        }
        if (!line->Has(LineFlag::ManualPageBreak)) line->Set(LineFlag::AutoPageBreak);
    }
    ++view.Pages.PendingPage;
}

// An automatic break that an earlier pass left on a line that no longer ends its page.
void ClearStaleBreak(Engine& engine, LineRec& line, u32 index) {
    if (!line.Has(LineFlag::AutoPageBreak)) return;
    line.Set(LineFlag::AutoPageBreak, false);
    if (line.Has(LineFlag::ManualPageBreak)) return;
    EngineView& view = engine.View;
    if (view.PageCount > 1) --view.PageCount;
    if (index < view.CaretLine && view.CaretPage > 0) --view.CaretPage;
}

// A line with a manual break ends the page; any other adds its height to it.
void AddToPage(Engine& engine, LineRec& line, u32 index, i32 height) {
    PaginationState& pages = engine.View.Pages;
    if (line.Has(LineFlag::ManualPageBreak)) {
        line.Set(LineFlag::AutoPageBreak, false);
        pages.PageUsed = 0;
        ++pages.PendingPage;
        return;
    }
    ClearStaleBreak(engine, line, index);
    pages.PageUsed += height;
}

bool Fits(const PaginationState& pages, i32 used, i32 height) {
    return used + height <= pages.BodyHeight || height > pages.BodyHeight;
}

// A line that does not fit goes to the next page. One taller than a page stays where it begins.
LinePlace PlaceLine(Engine& engine, const LinePlace& place, i32 height) {
    PaginationState& pages = engine.View.Pages;
    if (!Fits(pages, pages.PageUsed, height)) {
        BreakBefore(engine, place);
        pages.PageUsed = 0;
    }
    if (LineRef line = LineAt(engine, place.Line)) AddToPage(engine, *line, place.Index, height);
    return NextOf(engine, place);
}

struct Heading {
    bool Is = false;
    u8 Level = 0;
    LRESULT Answer = 0;  // non-zero: the parent wants the page to break before it

    bool OpensGroup() const { return Is && (Level >= 1 || Answer != 0); }
};

bool IsHeading(const LevelTest& test) {
    return test.Result == ParaKind::Heading;
}

// A heading asks the parent about the page break before it when it carries data, and has its page reported: now when
// it opens the page, else at the end of the step.
Heading OfferHeading(Engine& engine, const LinePlace& place) {
    LevelTest test;
    if (const LineRef line = LineAt(engine, place.Line)) test = LineLevelTest(*line, 0);
    if (!IsHeading(test)) return {};
    Heading heading{.Is = true, .Level = test.Level, .Answer = ParaExtraNotify(engine, place, ExtraNotice::Query)};
    PaginationState& pages = engine.View.Pages;
    if (EngineGone(engine)) return heading;
    if (pages.PageUsed == 0) {
        NotifyParent(engine, WLN_PAGECOUNT, {pages.PendingPage});
    } else {
        pages.State.Set(PaginateFlag::ReportPage);
    }
    return heading;
}

// Where a section ends without the page having to break inside it.
enum class SectionEnd : u8 { Continues, EndsBefore };

// Whether the line at `place`, inside the section of a heading of `level`, ends it or carries it on. A deeper heading
// carries it on at its own level, unless the parent wants a page break before it.
SectionEnd SectionAt(Engine& engine, const LinePlace& place, u8& level) {
    if (place.Line.IsClosing()) return SectionEnd::EndsBefore;
    LevelTest test;
    if (const LineRef line = LineAt(engine, place.Line)) test = LineLevelTest(*line, 0);
    if (test.Result == ParaKind::GroupEnd) return SectionEnd::EndsBefore;
    if (!IsHeading(test)) return SectionEnd::Continues;
    if (test.Level <= level) return SectionEnd::EndsBefore;
    // The next step meets that heading again and breaks the page before it.
    if (ParaExtraNotify(engine, place, ExtraNotice::Query) != 0) return SectionEnd::EndsBefore;
    level = test.Level;
    return SectionEnd::Continues;
}

// A heading's section while it is being gathered: the page used before the heading, and the heights gathered.
struct Section {
    Engine& Row;
    const LinePlace& Heading;
    i32 HeadingHeight;
    i32 Before;
    i32 Heights = 0;
    u8 Level;

    // The page breaks before the heading, unless the heading opens its page already.
    void BreakBeforeHeading() {
        if (Before == 0) return;
        BreakBefore(Row, Heading);
        Before = 0;
        Row.View.Pages.PageUsed = 0;
    }

    // The section ends in front of `at` without a break inside it, so the page holds all of it.
    LinePlace EndsBefore(const LinePlace& at) {
        Row.View.Pages.PageUsed = Before + Heights;
        return at;
    }

    bool IsHeading(const LinePlace& at) const { return at.Line == Heading.Line; }
    i32 HeightOf(const LinePlace& at, const LineRec& line) const {
        return IsHeading(at) ? HeadingHeight : PrintHeight(Row, line);
    }
};

// What the line at `at` does to the section gathered so far.
enum class SectionStep : u8 { Next, Ended, Placed };

// A line that does not fit with the section breaks the page before the heading; when the heading itself did not fit,
// the rest may follow it there. A manual break ends the section's page after the line.
SectionStep GatherLine(Section& section, const LinePlace& at, LineRef& line) {
    PaginationState& pages = section.Row.View.Pages;
    const i32 height = section.HeightOf(at, *line);
    if (section.Before + section.Heights + height > pages.BodyHeight && height <= pages.BodyHeight) {
        section.BreakBeforeHeading();
        if (!section.IsHeading(at)) {
            pages.PageUsed = section.Heights;
            return SectionStep::Placed;
        }
    }
    ClearStaleBreak(section.Row, *line, at.Index);
    section.Heights += height;
    if (!line->Has(LineFlag::ManualPageBreak)) return SectionStep::Next;
    line->Set(LineFlag::AutoPageBreak, false);
    ++pages.PendingPage;
    pages.PageUsed = 0;
    return SectionStep::Ended;
}

// A heading keeps its section on one page: when the section does not fit in what is left of the page, the page breaks
// before the heading. A section longer than a page therefore starts on a new one.
LinePlace PaginateGroup(Engine& engine, const LinePlace& heading, const Heading& head, i32 headingHeight) {
    PaginationState& pages = engine.View.Pages;
    Section section{.Row = engine,
                    .Heading = heading,
                    .HeadingHeight = headingHeight,
                    .Before = pages.PageUsed,
                    .Level = head.Level};
    if (head.Answer != 0) {
        section.BreakBeforeHeading();
        return PlaceLine(engine, heading, headingHeight);
    }
    for (LinePlace at = heading;; at = NextOf(engine, at)) {
        if (!section.IsHeading(at)) {
            const SectionEnd end = SectionAt(engine, at, section.Level);
            if (EngineGone(engine)) return at;
            if (end == SectionEnd::EndsBefore) return section.EndsBefore(at);
        }
        LineRef line = LineAt(engine, at.Line);
        if (!line) return section.EndsBefore(at);
        const SectionStep step = GatherLine(section, at, line);
        if (step == SectionStep::Placed) return at;
        if (step == SectionStep::Ended) return NextOf(engine, at);
    }
}

// The pending line is placed, and pagination moves on past it.
void PaginatePendingLine(Engine& engine) {
    PaginationState& pages = engine.View.Pages;
    if (pages.State.Has(PaginateFlag::FromPageStart)) {
        const LinePlace start = LineFindPageStart(engine, PendingPlace(pages));
        pages.Pending = start.Line;
        pages.PendingLine = start.Index;
        pages.State.Clear(PaginateFlag::FromPageStart);
        pages.PageUsed = 0;
    }
    // The closing line ends pagination; stepping on from it would start round the ring again.
    if (pages.Pending.IsClosing()) {
        pages.State.Set(PaginateFlag::Idle);
        return;
    }
    const LinePlace place = PendingPlace(pages);
    i32 height = 0;
    if (const LineRef line = LineAt(engine, place.Line)) height = PrintHeight(engine, *line);
    const Heading heading = OfferHeading(engine, place);
    if (EngineGone(engine)) return;
    const LinePlace next =
        heading.OpensGroup() ? PaginateGroup(engine, place, heading, height) : PlaceLine(engine, place, height);
    if (EngineGone(engine)) return;
    pages.Pending = next.Line;
    pages.PendingLine = next.Index;
    if (next.Line.IsClosing()) pages.State.Set(PaginateFlag::Idle);
}

void ReportHeadingPage(Engine& engine) {
    PaginationState& pages = engine.View.Pages;
    if (!pages.State.Has(PaginateFlag::ReportPage) || pages.PendingPage == pages.ReportedPage) return;
    pages.State.Clear(PaginateFlag::ReportPage);
    NotifyParent(engine, WLN_PAGECOUNT, {pages.PendingPage});
}

// The view is repainted once pagination has passed what is shown below the caret, and when it ends.
void RepaintWhenPassed(Engine& engine) {
    EngineView& view = engine.View;
    PaginationState& pages = view.Pages;
    if (pages.PendingLine == view.CaretLine) {
        const i32 below = view.TextRect.bottom - view.CaretY;
        pages.RepaintLine = static_cast<i32>(view.CaretLine + LineWalkPixels(engine, below, StopTest::Ignore).Steps);
    }
    const bool passed = pages.RepaintLine != kNoRepaintLine && pages.PendingLine >= static_cast<u32>(pages.RepaintLine);
    if (!passed && !pages.IsIdle()) return;
    ViewRepaint(engine, Erase::No);
    StatusShowPosition(engine);
    pages.RepaintLine = kNoRepaintLine;
}

}  // namespace

void PaginateStep(Engine& engine, StepKind kind, StepStatus status) {
    EngineView& view = engine.View;
    PaginationState& pages = view.Pages;
    if (kind == StepKind::Background) {
        if (view.StateFlags.Has(StateFlag::Busy) || pages.IsIdle() || InputWaits()) return;
        if (view.StateFlags.Has(StateFlag::Redraw)) ShowPendingLine(engine);
    } else {
        ReportPageChange(engine);
        if (status == StepStatus::Shown) PaginateStatusShow(engine);
    }
    if (EngineGone(engine)) return;
    if (!pages.IsIdle()) PaginatePendingLine(engine);
    if (EngineGone(engine)) return;
    ReportHeadingPage(engine);
    if (kind != StepKind::Background || EngineGone(engine)) return;
    RepaintWhenPassed(engine);
    if (!pages.IsIdle() && engine.Window) PostMessageW(engine.Window, WLM_PAGINATESTEP, 0, 0);
}
