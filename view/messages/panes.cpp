// The edit target: which of the window's documents, the body's or a pane's, the routed messages act on.
#include "include/engine/pane_messages.h"
#include "view/dispatch.h"
#include "view/header_footer.h"

namespace {

LRESULT OnShowHeaderFooter(Engine& engine, const MessageArgs& args) {
    return HeaderFooterShow(engine, args.WParam != 0);
}

LRESULT OnIsHeaderFooterActive(Engine& engine, const MessageArgs&) {
    const EngineView& view = engine.View;
    return view.Target() != EditTarget::Body || view.PaneFlags.Has(PaneFlag::PaneLayout);
}

// Two bits are kept, so a value of 3 reads back as the footer, as those bits say.
LRESULT OnSetEditTarget(Engine& engine, const MessageArgs& args) {
    Flags<PaneFlag>& flags = engine.View.PaneFlags;
    const auto previous = static_cast<LRESULT>(engine.View.Target());
    flags.Set(PaneFlag::TargetHeader, (args.WParam & 1) != 0);
    flags.Set(PaneFlag::TargetFooter, (args.WParam & 2) != 0);
    return previous;
}

LRESULT OnGetEditTarget(Engine& engine, const MessageArgs&) {
    return static_cast<LRESULT>(engine.View.Target());
}

LRESULT OnGetPaneWindows(Engine& engine, const MessageArgs& args) {
    auto* panes = reinterpret_cast<HWND*>(args.LParam);
    if (panes) {
        panes[0] = engine.View.HeaderPane;
        panes[1] = engine.View.FooterPane;
    }
    return args.LParam;
}

// Each pane that is a window is drawn again now, background and all.
LRESULT OnRepaintPanes(Engine& engine, const MessageArgs&) {
    for (const HWND pane : {engine.View.HeaderPane, engine.View.FooterPane}) {
        if (IsWindow(pane)) RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return 0;
}

constexpr MessageRow kPaneRows[] = {
    {WLM_SHOWHEADERFOOTER, Gate::None, OnShowHeaderFooter},
    {WLM_ISHEADERFOOTERACTIVE, Gate::None, OnIsHeaderFooterActive},
    {WLM_SETEDITTARGET, Gate::None, OnSetEditTarget},
    {WLM_GETEDITTARGET, Gate::None, OnGetEditTarget},
    {WLM_GETPANEWINDOWS, Gate::None, OnGetPaneWindows},
    {WLM_REPAINTPANES, Gate::None, OnRepaintPanes},
};

}  // namespace

MessageFamily PaneMessages() {
    return kPaneRows;
}
