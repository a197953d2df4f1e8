#include "view/mouse_track.h"

#include <algorithm>

#include "core/document/line_walks.h"
#include "core/upcalls.h"
#include "edit/caret_keys.h"
#include "view/scroll_steps.h"

namespace {

bool IsExtending(Extend extend) {
    return extend == Extend::Yes;
}

// Changes of the offset that a sideways scroll made are taken out of the caret's x and the snapshot's.
void FollowOffset(Engine& engine, CaretSnapshot& before, i32 oldOffset) {
    EngineView& view = engine.View;
    const i32 moved = view.HScrollOffset - oldOffset;
    view.CaretX -= moved;
    before.X -= moved;
    ViewSyncHScroll(engine);
}

// The highlight catches up with the caret before the pixels move, and the snapshot then stands where the caret does.
void RedrawAndScroll(Engine& engine, CaretSnapshot& before, MoveKind kind, ScrollMove move, i32 y, i32 came) {
    SelRedrawChange(engine, before, kind);
    if (EngineGone(engine)) return;
    ViewScrollBy(engine, nullptr, y, move, 0, came);
    before = CaretSnapshotTake(engine.View);
}

void PointLeftOfView(Engine& engine, CaretSnapshot& before, Extend extend) {
    EngineView& view = engine.View;
    if (!IsExtending(extend) || view.CaretColumn == 0) return;
    MoveKind kind = MoveKind::ScrolledLeft;
    MousePlaceInLine(engine, extend, 0, kind);
    SelectionEndAtCaret(engine);
    SelRedrawChange(engine, before, MoveKind::ScrolledLeft);
    if (EngineGone(engine) || view.HScrollOffset <= 0) return;
    const i32 oldOffset = view.HScrollOffset;
    ViewScrollBy(engine, nullptr, 0, ScrollMove::ContentsRight, -view.CaretX, 0);
    FollowOffset(engine, before, oldOffset);
}

void PointRightOfView(Engine& engine, CaretSnapshot& before, Extend extend, int width) {
    EngineView& view = engine.View;
    if (!IsExtending(extend)) return;
    MoveKind kind = MoveKind::ScrolledRight;
    const bool wasBeforeEnd = MousePlaceInLine(engine, extend, width, kind);
    SelectionEndAtCaret(engine);
    SelRedrawChange(engine, before, MoveKind::ScrolledRight);
    if (EngineGone(engine) || !wasBeforeEnd) return;
    const i32 oldOffset = view.HScrollOffset;
    ViewScrollBy(engine, nullptr, 0, ScrollMove::ContentsLeft, view.CaretX - width, 0);
    FollowOffset(engine, before, oldOffset);
}

// The caret to the next shown line in that direction, its page counted; false at the document's edge.
bool CaretToNeighbour(Engine& engine, Direction direction) {
    EngineView& view = engine.View;
    LinePlace place = CaretPlaceOf(engine);
    if (!LineStepVisible(engine, place, direction)) return false;
    view.SetCaretLineAddr(place.Line);
    view.CaretLine = place.Index;
    view.CaretPage = place.Page;
    return true;
}

u16 CaretLineHeight(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    return line ? line->Height() : u16{0};
}

// Beyond the top or the bottom edge the caret goes a line further. While that line lies wholly in the view the caret
// only moves; otherwise the document scrolls under the caret by that line.
MoveKind PointBeyondEdge(Engine& engine, CaretSnapshot& before, int x, Direction direction) {
    EngineView& view = engine.View;
    const bool up = direction == Direction::Backward;
    const i32 came = CaretLineHeight(engine);
    if (!CaretToNeighbour(engine, direction)) return MoveKind::Step;
    const i32 height = CaretLineHeight(engine);
    const i32 top = up ? view.CaretY - height : view.CaretY + came;
    const bool inView = up ? top >= 0 : top + height <= view.TextRect.bottom;
    MoveKind kind = MoveKind::Step;
    MousePlaceInLine(engine, Extend::Yes, x, kind);
    SelectionEndAtCaret(engine);
    if (inView) {
        view.CaretY = static_cast<u16>(top);
        return kind;
    }
    const MoveKind drawn = up ? MoveKind::LeftViewUp : MoveKind::LeftViewDown;
    const ScrollMove move = up ? ScrollMove::CaretAboveCounted : ScrollMove::CaretBelowCounted;
    RedrawAndScroll(engine, before, drawn, move, view.CaretY, came);
    return drawn;
}

// The line under y: how many lines it lies from the caret line, the page breaks passed, and its top in the view.
struct LineUnder {
    LineAddr Line;
    i32 Lines = 0;
    i32 Pages = 0;
    i32 Top = 0;
};

LineUnder FindLineUnder(Engine& engine, int y) {
    const EngineView& view = engine.View;
    const i32 caretY = view.CaretY;
    if (y < caretY) {
        const PixelWalk walk = LineWalkPixels(engine, y - caretY, StopTest::Ignore);
        return {walk.Line, walk.Steps, walk.Pages, y - walk.Overshoot};
    }
    // Forward, the caret line itself is the walk's first step.
    const PixelWalk walk = LineWalkPixels(engine, y - caretY + 1, StopTest::Ignore);
    if (walk.Steps == 0) return {view.CaretLineAddr(), 0, 0, caretY};
    const LineRef line = LineAt(engine, walk.Line);
    const i32 height = line ? line->Height() : 0;
    return {walk.Line, walk.Steps - 1, walk.Pages, y + 1 + walk.Overshoot - height};
}

// In free scrolling the walk starts from the first line shown, with the caret put there.
void CaretToTopLine(Engine& engine) {
    EngineView& view = engine.View;
    const CountWalk walk =
        LineWalkCount(engine, static_cast<i32>(static_cast<i64>(view.TopLine) - view.CaretLine), WalkLines::Shown);
    view.SetCaretLineAddr(walk.Line);
    view.CaretLine = static_cast<u32>(static_cast<i64>(view.CaretLine) + walk.Step);
    view.CaretPage = static_cast<u16>(view.CaretPage + walk.Pages);
    view.CaretY = 0;
}

// A line cut off by the top or the bottom edge is scrolled wholly into view.
void ShowWholeLine(Engine& engine, CaretSnapshot& before, i32 top) {
    EngineView& view = engine.View;
    const i32 height = CaretLineHeight(engine);
    if (top < 0) {
        // Scrolling the contents down by the line's height brings its top to where this y is now.
        view.CaretY = static_cast<u16>(std::max(top + height, 0));
        RedrawAndScroll(engine, before, MoveKind::Step, ScrollMove::CaretAboveCounted, view.CaretY, height);
    } else if (top + height > view.TextRect.bottom) {
        view.CaretY = static_cast<u16>(top);
        RedrawAndScroll(engine, before, MoveKind::Step, ScrollMove::CaretBelowCounted, top, 0);
    } else {
        view.CaretY = static_cast<u16>(top);
    }
}

MoveKind PointInside(Engine& engine, CaretSnapshot& before, Extend extend, POINT point) {
    EngineView& view = engine.View;
    int y = point.y;
    if (view.OptionFlags.Has(OptionFlag::FreeScroll)) {
        CaretToTopLine(engine);
        y += view.TopLineSkip;
    }
    const LineUnder under = FindLineUnder(engine, y);
    view.SetCaretLineAddr(under.Line);
    view.CaretLine = static_cast<u32>(static_cast<i64>(view.CaretLine) + under.Lines);
    view.CaretPage = static_cast<u16>(view.CaretPage + under.Pages);
    MoveKind kind = MoveKind::Step;
    MousePlaceInLine(engine, extend, point.x, kind);
    if (IsExtending(extend)) SelectionEndAtCaret(engine);
    ShowWholeLine(engine, before, under.Top - (view.OptionFlags.Has(OptionFlag::FreeScroll) ? view.TopLineSkip : 0));
    return kind;
}

}  // namespace

MoveKind MouseTrackSelect(Engine& engine, CaretSnapshot& before, Extend extend, POINT point) {
    const EngineView& view = engine.View;
    const int width = view.TextRect.right;
    if (point.x < 0) {
        point.x = 0;
        PointLeftOfView(engine, before, extend);
    } else if (point.x > width) {
        point.x = width;
        PointRightOfView(engine, before, extend, width);
    }
    if (EngineGone(engine)) return MoveKind::Step;
    if (point.y < 0) {
        if (!IsExtending(extend) || view.CaretLine == 0) return MoveKind::Step;
        return PointBeyondEdge(engine, before, point.x, Direction::Backward);
    }
    if (point.y > view.TextRect.bottom) {
        if (!IsExtending(extend) || view.CaretLine + 1 >= view.LineCount) return MoveKind::Step;
        return PointBeyondEdge(engine, before, point.x, Direction::Forward);
    }
    return PointInside(engine, before, extend, point);
}
