// Scrolling the text area by pixels: sideways by a third of its width, or up and down so that the caret line, which
// went past an edge of the view, is shown again.
#include <algorithm>

#include "base/drawing.h"
#include "core/document/line_walks.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/field_edit.h"
#include "include/engine_notifications.h"
#include "view/caret.h"
#include "view/scroll_steps.h"
#include "view/view_dc.h"

namespace {

bool IsFreeScroll(const EngineView& view) {
    return view.OptionFlags.Has(OptionFlag::FreeScroll);
}

// An edit in place goes with the text.
void AfterScrollHooks(Engine& engine, int dx, int dy) {
    FieldEditMove(engine.View, dx, dy);
    if (engine.View.OptionFlags.Has(OptionFlag::EditPending)) ObjEditScrollHook(engine);
}

void ScrollSideways(Engine& engine, HDC dc, const RECT& area, ScrollMove move, i32 minStep) {
    EngineView& view = engine.View;
    i32 step = std::max<i32>(WidthOf(area) / 3, minStep);
    if (move == ScrollMove::ContentsRight) {
        step = std::min(step, view.HScrollOffset);
        view.HScrollOffset -= step;
    } else {
        view.HScrollOffset += step;
    }
    const int dx = move == ScrollMove::ContentsRight ? step : -step;
    const RECT strip = ScrollAreaPixels(engine, dc, area, dx, 0);
    CaretFrameMove(view, dx, 0);
    RepaintUncovered(engine, strip);
    NotifyParent(engine, WLN_HSCROLLED, {strip.left, strip.right, dx});
    if (!EngineGone(engine)) AfterScrollHooks(engine, dx, 0);
}

u16 CaretLineHeight(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    return line ? line->Height() : u16{0};
}

// How far the contents go up, and where the caret line's top ends up.
struct VerticalStep {
    i32 Amount = 0;
    i32 CaretY = 0;
};

// `came`: the height of the line the caret came from, `y`: where that line stood.
VerticalStep BelowStep(const EngineView& view, const RECT& area, i32 height, i32 came, i32 y) {
    const i32 caretY = view.CaretY;
    const i32 visible = view.TextRect.bottom;
    const VerticalStep toBottom{caretY - visible + height + came, visible - height};
    if (came > visible) return height > visible ? VerticalStep{came, caretY} : toBottom;
    if (came < height) {
        if (height > visible) return {caretY + came, 0};
        return {height - (area.bottom - y - came), visible - height};
    }
    if (caretY + height + came < visible) return {height, caretY - height + came};
    return {toBottom.Amount, std::max(toBottom.CaretY, 0)};
}

// Moves the pixels, tells the parent and repaints what the move uncovered; `amount` is positive downwards.
void ScrollVertically(Engine& engine, HDC dc, const RECT& area, i32 amount, bool counted) {
    RECT strip{};
    if (!engine.View.BackBitmap || counted) strip = ScrollAreaPixels(engine, dc, area, 0, amount);
    NotifyParent(engine, WLN_AREASCROLLED, {area.top, area.bottom, amount});
    if (EngineGone(engine)) return;
    CaretFrameMove(engine.View, 0, amount);
    RepaintUncovered(engine, strip);
    AfterScrollHooks(engine, 0, amount);
}

void SetCaretY(EngineView& view, i32 y) {
    const i32 old = view.CaretY;
    view.CaretY = static_cast<u16>(std::max(y, 0));
    view.TopLineTop -= view.CaretY - old;
}

void ScrollCaretBelow(Engine& engine, HDC dc, const RECT& area, ScrollMove move, i32 y, i32 came) {
    EngineView& view = engine.View;
    const VerticalStep step = BelowStep(view, area, CaretLineHeight(engine), came, y);
    SetCaretY(view, step.CaretY);
    if (IsFreeScroll(view)) TopLineFromCaretY(engine);
    const bool counted = move == ScrollMove::CaretBelowCounted;
    if (counted) view.CaretLineTop += step.Amount;
    ScrollVertically(engine, dc, area, -step.Amount, counted);
}

void ShowCaretLineFirst(EngineView& view) {
    view.TopLine = view.CaretLine;
    view.SetTopLineAddr(view.CaretLineAddr());
    view.TopLineSkip = 0;
}

// A walk back from the caret line that reaches the document's start before the distance ends the scroll there.
i32 CountedUpStep(Engine& engine, i32 amount) {
    EngineView& view = engine.View;
    const PixelWalk walk = LineWalkPixels(engine, -(view.CaretY + amount), StopTest::Ignore);
    if (walk.Overshoot >= 0) {
        view.CaretLineTop -= amount;
        return amount;
    }
    amount -= view.CaretY;
    SetCaretY(view, 0);
    view.TopLineSkip = 0;
    view.CaretLineTop = 0;
    return amount;
}

void ScrollCaretAbove(Engine& engine, HDC dc, const RECT& area, ScrollMove move) {
    EngineView& view = engine.View;
    const i32 height = CaretLineHeight(engine);
    i32 amount = height;
    if (height > view.TextRect.bottom) {
        amount = height - view.CaretY;
        SetCaretY(view, 0);
        ShowCaretLineFirst(view);
    } else if (IsFreeScroll(view) && view.TopLineSkip > 0) {
        amount = view.TopLineSkip;
        SetCaretY(view, 0);
        view.TopLineSkip = 0;
    } else if (IsFreeScroll(view)) {
        TopLineFromCaretY(engine);
    }
    const bool counted = move == ScrollMove::CaretAboveCounted;
    if (counted) amount = CountedUpStep(engine, amount);
    ScrollVertically(engine, dc, area, amount, counted);
}

}  // namespace

void ViewScrollBy(Engine& engine, const RECT* logical, i32 y, ScrollMove move, i32 minStep, i32 lineHeight) {
    if (!engine.View.StateFlags.Has(StateFlag::Redraw)) return;
    HideCaret(engine.Window);
    const RECT area = logical ? *logical : engine.View.TextRect;
    if (const ViewDC dc(engine); dc) {
        switch (move) {
        case ScrollMove::ContentsLeft:
        case ScrollMove::ContentsRight: ScrollSideways(engine, dc.Get(), area, move, minStep); break;
        case ScrollMove::CaretBelow:
        case ScrollMove::CaretBelowCounted: ScrollCaretBelow(engine, dc.Get(), area, move, y, lineHeight); break;
        case ScrollMove::CaretAbove:
        case ScrollMove::CaretAboveCounted: ScrollCaretAbove(engine, dc.Get(), area, move); break;
        }
    }
    if (!EngineGone(engine)) ShowCaretUnlessFrame(engine);
}
