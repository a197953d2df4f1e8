// Left and Right: the step itself, then the view kept around the caret, sideways and onto the next or previous line.
#include <algorithm>

#include "core/document/record_ref.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_keys.h"
#include "edit/caret_steps.h"
#include "edit/upcalls.h"

namespace {

// How the view followed a step; the highlight is owed unless a scroll drew it.
struct Followed {
    MoveKind Kind = MoveKind::Step;
    Highlight Drawn = Highlight::Owed;
};

// The view scrolls sideways by a step of at least `minStep`, which reports itself; the caret keeps its place in the
// text. With Shift the highlight is brought up to date first, with the scroll's kind.
void ScrollSideways(Engine& engine, CaretSnapshot& before, const CaretKeys& keys, ScrollMove move, i32 minStep,
                    Followed& followed) {
    EngineView& view = engine.View;
    const bool selecting = view.StateFlags.Has(StateFlag::Selection);
    if (!keys.Shift && selecting) return;
    if (keys.Shift) {
        followed.Kind = move == ScrollMove::ContentsLeft ? MoveKind::ScrolledRight : MoveKind::ScrolledLeft;
        engine.Selection.EndColumn = view.CaretColumn;
        engine.Selection.EndLine = view.CaretLine;
        SelRedrawChange(engine, before, followed.Kind);
        followed.Drawn = Highlight::Drawn;
    }
    const i32 offset = view.HScrollOffset;
    ViewScrollBy(engine, nullptr, view.CaretY, move, minStep, CaretScreenHeight(engine));
    view.CaretX += offset - view.HScrollOffset;
    before.HScrollOffset += view.HScrollOffset - offset;
}

void FollowLeftOnLine(Engine& engine, CaretSnapshot& before, const CaretKeys& keys, Followed& followed) {
    EngineView& view = engine.View;
    if (view.CaretX >= 0) return;
    const i32 offset = view.HScrollOffset;
    ViewCaretVisible(view);
    if (view.HScrollOffset == offset)
        ScrollSideways(engine, before, keys, ScrollMove::ContentsRight, -view.CaretX, followed);
}

void FollowRightOnLine(Engine& engine, CaretSnapshot& before, const CaretKeys& keys, Followed& followed) {
    EngineView& view = engine.View;
    const int width = view.TextRect.right;
    if (view.CaretX < width) return;
    ScrollSideways(engine, before, keys, ScrollMove::ContentsLeft, view.CaretX - width, followed);
    // With a selection and no Shift nothing scrolled; the repaint that ends the selection shows the caret.
    ViewCaretVisible(view);
}

// Onto the end of the line above: the caret goes up in the view, or the view scrolls down by that line. The end of a
// line wider than the view is put at two thirds of its width.
void FollowOntoPrevious(Engine& engine, CaretSnapshot& before, const CaretKeys& keys, Followed& followed) {
    EngineView& view = engine.View;
    const u16 height = CaretScreenHeight(engine);
    const int width = view.TextRect.right;
    if (view.CaretX > width) {
        view.CaretY = static_cast<u16>(std::max(view.CaretY - height, 0));
        const i32 absolute = view.CaretX + view.HScrollOffset;
        view.CaretX = width - width / 3;
        view.HScrollOffset = absolute - view.CaretX;
        return;
    }
    ViewCaretVisible(view);
    if (view.CaretY >= height) {
        view.CaretY = static_cast<u16>(view.CaretY - height);
        return;
    }
    ViewScrollCaretUp(engine, before, height, keys.Shift);
    followed.Drawn = Highlight::Drawn;
}

// Onto the start of the line below: the caret goes down in the view, the view scrolls up, or, scrolled sideways, it
// comes back to the left edge and is drawn again.
void FollowOntoNext(Engine& engine, CaretSnapshot& before, const CaretKeys& keys, u16 oldHeight, Followed& followed) {
    EngineView& view = engine.View;
    const u16 newHeight = CaretScreenHeight(engine);
    const int visible = view.TextRect.bottom;
    const bool fits = view.CaretY + oldHeight + newHeight <= visible;
    if (view.HScrollOffset != 0) {
        view.HScrollOffset = 0;
        CaretXFromColumn(engine);
        view.CaretY = static_cast<u16>(fits ? view.CaretY + oldHeight : std::max(visible - newHeight, 0));
        return;
    }
    if (fits) {
        view.CaretY = static_cast<u16>(view.CaretY + oldHeight);
        return;
    }
    ViewScrollCaretDown(engine, before, oldHeight, newHeight, keys.Shift);
    followed.Drawn = Highlight::Drawn;
}

enum class Side : bool { Left, Right };

Followed FollowStep(Engine& engine, CaretSnapshot& before, const CaretKeys& keys, const HorizontalStep& step,
                    u16 oldHeight, Side side) {
    Followed followed;
    if (step.Placed) {
        ViewCaretVisible(engine.View);
        if (step.Repaint) ViewRepaint(engine, Erase::No);
        return followed;
    }
    switch (step.Line) {
    case LineChange::Same:
        if (side == Side::Left) {
            FollowLeftOnLine(engine, before, keys, followed);
        } else {
            FollowRightOnLine(engine, before, keys, followed);
        }
        break;
    case LineChange::Previous: FollowOntoPrevious(engine, before, keys, followed); break;
    case LineChange::Next: FollowOntoNext(engine, before, keys, oldHeight, followed); break;
    }
    return followed;
}

bool CaretSideways(Engine& engine, CaretSnapshot& before, Side side) {
    EngineView& view = engine.View;
    const CaretKeys keys = ReadCaretKeys(view);
    if (!EndEditsForKey(engine)) return false;
    {
        const NotificationsHeld held(view);
        if (keys.Shift) ExtendFromCaret(engine, before);
        const u16 oldHeight = CaretScreenHeight(engine);
        HorizontalStep step;
        if (side == Side::Left) {
            step = keys.Ctrl ? WordLeft(engine) : StepLeft(engine, keys);
        } else {
            step = keys.Ctrl ? WordRight(engine) : StepRight(engine, keys);
        }
        const Followed followed = FollowStep(engine, before, keys, step, oldHeight, side);
        FollowSelection(engine, keys, before, followed.Kind, followed.Drawn);
        if (!ShowSidewaysScroll(engine, before)) return true;
        if (step.Line != LineChange::Same) ViewSyncVScroll(engine);
        LandOnObject(engine);
    }
    if (!EngineGone(engine)) view.CaretStep = 1;
    return true;
}

}  // namespace

bool CaretLeft(Engine& engine, CaretSnapshot& before) {
    return CaretSideways(engine, before, Side::Left);
}

bool CaretRight(Engine& engine, CaretSnapshot& before) {
    return CaretSideways(engine, before, Side::Right);
}
