// Paginating the whole document at once, and the page messages that need their arguments decoded.
#include "base/user.h"
#include "core/pages/page_requests.h"
#include "core/pages/paginate.h"
#include "core/pages/paginate_status.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "include/engine/page_messages.h"

namespace {

// The height that a header or footer pane reserves on every page; none without a pane.
i32 PaneHeight(HWND pane) {
    if (!pane) return 0;
    const LRESULT height = SendMessageW(pane, WLM_GETDOCHEIGHT, 0, 0);
    // A negative answer counts as no height, since subtracting it would make the body taller than
    // the page's text.
    return height > 0 ? static_cast<i32>(height) : 0;
}

}  // namespace

void PaginateAll(Engine& engine, i32 headerHeight, i32 footerHeight) {
    const auto cursor = ShowWaitCursor();
    EngineView& view = engine.View;
    // The steps test lines against BodyHeight, so it is set before the first of them runs.
    ViewCalcPageBody(view, headerHeight, footerHeight);
    // ReportPageChange skips a page equal to the one last reported, so the number left by an
    // earlier run is forgotten.
    view.Pages.ReportedPage = 0;
    LinePlace first;
    if (const LineRef closing = LineAt(engine, kClosingLine)) first.Line = closing->Next;
    ViewMarkRepaginate(view, first);
    {
        // The inner scope ends the progress display before the repaint and before the position is
        // shown.
        PaginateStatus status(engine);
        while (!view.Pages.IsIdle() && !EngineGone(engine)) {
            PaginateStep(engine, StepKind::Synchronous, StepStatus::Shown);
        }
    }
    if (EngineGone(engine) || !view.StateFlags.Has(StateFlag::Redraw)) return;
    ViewRepaint(engine, Erase::No);
    StatusShowPosition(engine);
}

LRESULT PaginateAllRequest(Engine& engine, LPARAM panes) {
    HWND header = nullptr;
    HWND footer = nullptr;
    if (panes) {
        const auto* pair = reinterpret_cast<const HWND*>(panes);
        header = pair[0];
        footer = pair[1];
    } else if (engine.View.PaneFlags.Has(PaneFlag::Broadcast)) {
        header = engine.View.HeaderPane;
        footer = engine.View.FooterPane;
    }
    PaginateAll(engine, PaneHeight(header), PaneHeight(footer));
    return 0;
}

LRESULT CalcPageBodyRequest(Engine& engine, LPARAM heights) {
    // Only BodyHeight and ProgressStep change here; no line is marked for pagination. A value of
    // 0x00300050 means a header of 80 pixels and a footer of 48.
    ViewCalcPageBody(engine.View, LOWORD(heights), HIWORD(heights));
    return 0;
}
