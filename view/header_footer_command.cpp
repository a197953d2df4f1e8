// What the panes and the split bar tell the body: the pane that takes the focus becomes the edit target, a dragged
// split moves the panes, and the rest goes on to the body's parent as the body's own.
#include <algorithm>

#include "base/user.h"
#include "core/upcalls.h"
#include "include/control_ids.h"
#include "include/engine/format_messages.h"
#include "include/engine/view_messages.h"
#include "include/engine_notifications.h"
#include "include/tool_messages.h"
#include "view/header_footer.h"

namespace {

struct CodeRange {
    int First;
    int Last;
};

// What a control needs to hear of the pane being edited. The rest concern the pane alone.
constexpr CodeRange kForwardedCodes[] = {
    {1, 16},  {20, 20}, {22, 22}, {24, 30}, {32, 32}, {34, 37}, {39, 44}, {46, 46},
    {49, 50}, {52, 52}, {60, 61}, {64, 69}, {72, 82}, {86, 86}, {89, 91},
};

bool IsForwarded(int code) {
    return std::ranges::any_of(kForwardedCodes,
                               [code](CodeRange range) { return code >= range.First && code <= range.Last; });
}

// One pane, and the other, seen from the body.
struct Side {
    HWND EngineView::*Pane;
    i32 EngineView::*Offset;
    i32 EngineView::*OtherOffset;
    EditTarget Own;
    EditTarget Other;
};

constexpr Side kHeader{&EngineView::HeaderPane, &EngineView::HeaderScrollOffset, &EngineView::FooterScrollOffset,
                       EditTarget::Header, EditTarget::Footer};
constexpr Side kFooter{&EngineView::FooterPane, &EngineView::FooterScrollOffset, &EngineView::HeaderScrollOffset,
                       EditTarget::Footer, EditTarget::Header};

void ReportOffsetChange(Engine& engine, i32 from, i32 to) {
    NotifyParent(engine, WLN_HSCROLLED, {0, engine.View.TextRect.right, from - to});
}

// The pane got the focus and becomes the edit target. The parent hears how far the horizontal offset moves from the
// document edited before, while the getters still answer for that document, and then asks the new one for its
// paragraph and format.
void TakeFocus(Engine& engine, const Side& side) {
    EngineView& view = engine.View;
    const i32 own = view.*side.Offset;
    const EditTarget before = view.Target();
    if (before == EditTarget::Body && own != view.HScrollOffset) {
        ReportOffsetChange(engine, view.HScrollOffset, own);
    } else if (before == side.Other && view.*side.OtherOffset != own) {
        SetEditTarget(view.PaneFlags, EditTarget::Body);
        ReportOffsetChange(engine, view.*side.OtherOffset, own);
    }
    if (EngineGone(engine)) return;
    SetEditTarget(view.PaneFlags, side.Own);
    view.PaneFlags.Set(PaneFlag::FooterWasActive, side.Own == EditTarget::Footer);
    SendMessageW(view.*side.Pane, WLM_NOTIFYTABS, 0, 0);
    for (const WORD code : {WLN_FONTINFOCHANGED, WLN_CHARFORMATCHANGED}) {
        if (EngineGone(engine)) return;
        NotifyParent(engine, code);
    }
}

LRESULT PaneCommand(Engine& engine, const Side& side, int code, HWND child) {
    EngineView& view = engine.View;
    if (!(view.*side.Pane)) view.*side.Pane = child;
    switch (code) {
    case WLN_SETFOCUS: TakeFocus(engine, side); return 0;
    case WLN_HSCROLLED: view.*side.Offset = static_cast<i32>(SendMessageW(child, WLM_GETHSCROLLOFFSET, 0, 0)); break;
    default: break;
    }
    if (EngineGone(engine)) return 0;
    return HeaderFooterForwardNotify(engine.Window, view, code);
}

// The bar reports a client y of 16 bits, which a split above the top makes negative.
LRESULT SplitterCommand(Engine& engine, int code, HWND bar) {
    if (code != PNN_MOVED) return 0;
    EngineView& view = engine.View;
    const RECT client = ClientRectOf(engine.Window);
    const auto dragged = static_cast<i16>(SendMessageW(bar, PNM_GETPOS, 0, 0));
    view.SplitPos = static_cast<i16>(std::max<int>(1, std::min<int>(dragged, client.bottom - kSplitFooterRoom)));
    HeaderFooterLayout(view, client.right, client.bottom);
    return 0;
}

}  // namespace

LRESULT HeaderFooterCommand(Engine& engine, int id, int code, HWND child) {
    switch (id) {
    case IDC_HEADERPANE: return PaneCommand(engine, kHeader, code, child);
    case IDC_FOOTERPANE: return PaneCommand(engine, kFooter, code, child);
    case IDC_SPLITTER: return SplitterCommand(engine, code, child);
    default: return 0;
    }
}

LRESULT HeaderFooterForwardNotify(HWND body, const EngineView& view, int code) {
    if (!view.PaneFlags.Has(PaneFlag::PaneLayout) || !IsForwarded(code)) return 0;
    return SendCommandToParent(body, static_cast<WORD>(code));
}
