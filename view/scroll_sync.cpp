// Bringing the scroll bars in step with the view: the window's own, or a partner's that the parent keeps through
// notifications.
#include "core/engine/engine.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

constexpr int kPercent = 100;

struct ScrollBar {
    int Bar;  // SB_VERT or SB_HORZ
    bool Own;
    HWND Partner;
    WORD Query;   // asks the parent where the partner stands
    WORD Report;  // gives the partner its new position
};

void Sync(Engine& engine, const ScrollBar& bar, int position) {
    if (bar.Own) {
        if (GetScrollPos(engine.Window, bar.Bar) != position) {
            SetScrollPos(engine.Window, bar.Bar, position, engine.View.StateFlags.Has(StateFlag::Redraw));
        }
        return;
    }
    if (!bar.Partner) return;
    const LRESULT partner = NotifyParent(engine, bar.Query);
    // The partner answers in a word: an offset beyond 32767 is compared in that word too.
    if (EngineGone(engine) || LOWORD(partner) == static_cast<WORD>(position)) return;
    NotifyParent(engine, bar.Report, {position});
}

// The vertical bar shows how far down the caret line stands, or in free-scroll mode the first line shown.
int VerticalPercent(const EngineView& view) {
    if (view.LineCount < 2) return 0;
    const u64 line = view.OptionFlags.Has(OptionFlag::FreeScroll) ? view.TopLine : view.CaretLine;
    return static_cast<i16>(line * kPercent / (view.LineCount - 1));
}

}  // namespace

void ViewSyncVScroll(Engine& engine) {
    const EngineView& view = engine.View;
    Sync(engine,
         {SB_VERT, view.StateFlags.Has(StateFlag::OwnVScroll), view.VScrollPartner, WLN_VSCROLLQUERY, WLN_VSCROLLPOS},
         VerticalPercent(view));
}

void ViewSyncHScroll(Engine& engine) {
    const EngineView& view = engine.View;
    Sync(engine,
         {SB_HORZ, view.StateFlags.Has(StateFlag::OwnHScroll), view.HScrollPartner, WLN_HSCROLLQUERY, WLN_HSCROLLPOS},
         view.HScrollOffset);
}
