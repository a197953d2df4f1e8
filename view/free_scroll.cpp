// The vertical scroll bar in free-scroll mode: the view is anchored at its own first line and moves over the
// document without the caret, which shows only while its line lies in the view.
#include <algorithm>
#include <optional>

#include "base/scoped.h"
#include "core/document/line_walks.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "include/engine_notifications.h"
#include "view/scroll_steps.h"
#include "view/scrolling.h"
#include "view/view_dc.h"

namespace {

// The most that one line step moves; a taller line is passed in steps of this many pixels.
constexpr i32 kLineStep = 32;

// The line walks start at the caret line. Here they start at the first line shown, which stands in for it meanwhile.
template <typename Walk>
auto FromTopLine(Engine& engine, Walk walk) {
    EngineView& view = engine.View;
    const auto block = Override(view.CaretLineBlock, view.TopLineBlock);
    const auto offset = Override(view.CaretLineOffset, view.TopLineOffset);
    return walk();
}

void SetTopLine(EngineView& view, const LinePlace& place) {
    view.TopLine = place.Index;
    view.SetTopLineAddr(place.Line);
}

LinePlace TopPlace(const EngineView& view) {
    return {view.TopLineAddr(), view.TopLine, 0};
}

// How far the contents move down, or nothing at the document's start. A partly hidden first line comes back first.
std::optional<i32> LineUpStep(Engine& engine) {
    EngineView& view = engine.View;
    if (view.TopLineSkip > 0) {
        const i32 step = std::min<i32>(view.TopLineSkip, kLineStep);
        view.TopLineSkip = static_cast<u16>(view.TopLineSkip - step);
        return step;
    }
    LinePlace place = TopPlace(view);
    if (!LineStepVisible(engine, place, Direction::Backward)) return std::nullopt;
    SetTopLine(view, place);
    const LineRef line = LineAt(engine, place.Line);
    const i32 height = line ? line->Height() : 0;
    if (height <= kLineStep) return height;
    view.TopLineSkip = static_cast<u16>(height - kLineStep);
    return kLineStep;
}

// How far the contents move up, or nothing when the closing line is the first shown.
std::optional<i32> LineDownStep(Engine& engine) {
    EngineView& view = engine.View;
    i32 rest = 0;
    {
        const LineRef top = LineAt(engine, view.TopLineAddr());
        if (!top || top.Address().IsClosing()) return std::nullopt;
        rest = top->Height() - view.TopLineSkip;
    }
    if (rest >= kLineStep) {
        view.TopLineSkip = static_cast<u16>(view.TopLineSkip + kLineStep);
        return kLineStep;
    }
    LinePlace place = TopPlace(view);
    if (!LineStepVisible(engine, place, Direction::Forward)) return std::nullopt;
    SetTopLine(view, place);
    view.TopLineSkip = 0;
    return rest;
}

// `dy`: positive when the contents move down.
void MoveContents(Engine& engine, i32 dy) {
    EngineView& view = engine.View;
    view.TopLineTop -= dy;
    if (view.StateFlags.Has(StateFlag::Redraw)) {
        HideCaret(engine.Window);
        RECT strip{};
        if (const ViewDC dc(engine); dc) strip = ScrollAreaPixels(engine, dc.Get(), view.TextRect, 0, dy);
        NotifyParent(engine, WLN_AREASCROLLED, {view.TextRect.top, view.TextRect.bottom, dy});
        if (EngineGone(engine)) return;
        RepaintUncovered(engine, strip);
        if (view.OptionFlags.Has(OptionFlag::EditPending)) ObjEditScrollHook(engine);
        ShowCaretUnlessFrame(engine);
    }
    CaretUpdate(engine);
    ViewSyncVScroll(engine);
}

void ViewMovedRepaint(Engine& engine) {
    ViewRepaint(engine, Erase::No);
    CaretUpdate(engine);
}

// A page step makes the line at the other edge of the view the first line shown, wholly.
void PageStep(Engine& engine, bool down) {
    EngineView& view = engine.View;
    const i32 visible = view.TextRect.bottom;
    if (visible <= 0 || (down && view.TopLineAddr().IsClosing())) return;
    const PixelWalk walk =
        FromTopLine(engine, [&] { return LineWalkPixels(engine, down ? visible : -visible, StopTest::Ignore); });
    if (down) {
        const LineRef reached = LineAt(engine, walk.Line);
        const i32 height = reached ? reached->Height() : 0;
        view.TopLine = static_cast<u32>(static_cast<i64>(view.TopLine) + walk.Steps - 1);
        view.TopLineTop += visible - height + walk.Overshoot;
    } else {
        view.TopLine = static_cast<u32>(static_cast<i64>(view.TopLine) + walk.Steps);
        view.TopLineTop -= visible + walk.Overshoot;
    }
    view.SetTopLineAddr(walk.Line);
    view.TopLineSkip = 0;
    ViewMovedRepaint(engine);
    ViewSyncVScroll(engine);
}

void ThumbPosition(Engine& engine, int thumb) {
    EngineView& view = engine.View;
    const i64 target = ThumbTargetLine(view, thumb);
    ScrollTipDestroy(engine, FreeModeTip());
    const CountWalk walk = FromTopLine(
        engine, [&] { return LineWalkCount(engine, static_cast<i32>(target - view.TopLine), WalkLines::Shown); });
    view.TopLine = static_cast<u32>(static_cast<i64>(view.TopLine) + walk.Step);
    view.SetTopLineAddr(walk.Line);
    view.TopLineTop += walk.Distance;
    view.TopLineSkip = 0;
    ViewMovedRepaint(engine);
    ViewSyncHScroll(engine);
    ViewSyncVScroll(engine);
}

// The box shows at once, whatever the indicator option says; the view waits for the thumb's release.
void ThumbTrack(Engine& engine, int thumb) {
    const EngineView& view = engine.View;
    ScrollBox& tip = FreeModeTip();
    ScrollTipPlace(engine, tip, thumb);
    if (tip.Shown()) {
        ScrollTipUpdate(engine, tip, LinePercent(view, ThumbTargetLine(view, thumb)));
        return;
    }
    ScrollTipCreate(engine, tip);
    ScrollTipUpdate(engine, tip, LinePercent(view, view.TopLine));
}

}  // namespace

void ViewFreeScrollVert(Engine& engine, int code, int thumb) {
    switch (code) {
    case SB_LINEUP:
        if (const std::optional<i32> step = LineUpStep(engine)) MoveContents(engine, *step);
        break;
    case SB_LINEDOWN:
        if (const std::optional<i32> step = LineDownStep(engine)) MoveContents(engine, -*step);
        break;
    case SB_PAGEUP: PageStep(engine, false); break;
    case SB_PAGEDOWN: PageStep(engine, true); break;
    case SB_THUMBPOSITION: ThumbPosition(engine, thumb); break;
    case SB_THUMBTRACK: ThumbTrack(engine, thumb); break;
    default: break;
    }
}

void ViewCaretToScrollPos(Engine& engine) {
    if (engine.View.OptionFlags.Has(OptionFlag::FreeScroll)) ViewTopLineFromCaret(engine);
}

void ViewFollowCaret(Engine& engine) {
    EngineView& view = engine.View;
    if (!view.OptionFlags.Has(OptionFlag::FreeScroll)) return;
    const u32 top = view.TopLine;
    const LineAddr topAddr = view.TopLineAddr();
    const u16 skip = view.TopLineSkip;
    ViewTopLineFromCaret(engine);
    if (view.TopLine == top && view.TopLineAddr() == topAddr && view.TopLineSkip == skip) return;
    ViewRepaint(engine, Erase::No);
    ViewSyncVScroll(engine);
}

void ViewSetFreeScroll(Engine& engine, bool on) {
    EngineView& view = engine.View;
    view.OptionFlags.Set(OptionFlag::FreeScroll, on);
    if (on) {
        ViewCaretToScrollPos(engine);
        ViewSyncVScroll(engine);
        return;
    }
    // The view is anchored at the caret again, and the caret is made anew where the window has the focus.
    ViewRepaint(engine, Erase::No);
    view.StateFlags.Set(StateFlag::OwnsCaret, view.ModeFlags.Has(ModeFlag::Focused));
    view.StateFlags.Set(StateFlag::CaretStale);
    CaretUpdate(engine);
    ViewSyncVScroll(engine);
}
