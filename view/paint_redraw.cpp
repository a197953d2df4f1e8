// Repainting one line, or the lines from one line down, at once after an edit, without waiting for WM_PAINT.
#include <algorithm>

#include "base/scoped.h"
#include "core/document/line_walks.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/paint_line.h"
#include "view/view_dc.h"

namespace {

// What one repaint draws on.
struct Redraw {
    Engine& engine;
    PaintTarget& target;
    RECT area;  // the rectangle given, or the visible text
};

void PaintOne(Redraw& redraw, const LineRef& line, i32 y, u32 index) {
    const RECT band{redraw.area.left, y, redraw.area.right, y + line->Height()};
    LinePaint(redraw.engine, redraw.target, band, line, index);
}

// The shown line before `line`, stepping over hidden ones; false at the document's start.
bool StepBackShown(Engine& engine, LineRef& line) {
    while (!line->Prev.IsClosing() && line.MoveTo(line->Prev)) {
        if (IsVisibleLine(engine, *line)) return true;
    }
    return false;
}

// The lines above the caret line, each ending where the one below begins; then what lies from the caret line down
// moves down by the caret line's height, uncovering its band.
void RedrawAboveCaret(Redraw& redraw, i32 distance) {
    Engine& engine = redraw.engine;
    const u32 caretIndex = engine.View.CaretLine;
    const RECT below{redraw.area.left, distance, redraw.area.right, redraw.area.bottom};
    LineRef line = CaretLineOf(engine);
    if (!line || !StepBackShown(engine, line)) return;
    const int above = line->Height();
    PaintOne(redraw, line, distance - above, caretIndex - 1);
    if (distance > above) {
        distance -= above;
        if (StepBackShown(engine, line)) PaintOne(redraw, line, distance - line->Height(), caretIndex - 2);
    }
    line.Reset();
    ViewScrollBy(engine, &below, distance, ScrollMove::CaretAbove, 0, above);
}

struct SplitScroll {
    i32 Amount = 0;  // S: how far the view moves up
    i32 Shift = 0;   // D: how far the second line's top moves from the first line's
};

SplitScroll SplitScrollOf(const EngineView& view, int before, int after) {
    const int visible = view.TextRect.bottom;
    if (view.CaretY + before > visible) return {view.CaretY + before + after - visible, visible - view.CaretY - after};
    return {after, before - after};
}

// After a split: the first part is repainted where the line was, the view moves up with ScrollDC, and the second part
// is painted where it now lies.
void RedrawSplit(Redraw& redraw, LineAddr second, i32 y, u32 index) {
    Engine& engine = redraw.engine;
    EngineView& view = engine.View;
    LineRef line = LineAt(engine, second);
    if (!line) return;
    const int afterHeight = line->Height();
    LineRef first = LineAt(engine, line->Prev);
    if (!first) return;
    const int beforeHeight = first->Height();
    PaintOne(redraw, first, y, index);
    first.Reset();
    const SplitScroll scroll = SplitScrollOf(view, beforeHeight, afterHeight);
    RECT moved = redraw.area;
    moved.left = std::max<LONG>(moved.left, 0);
    RECT uncovered{};
    ScrollDC(redraw.target.Dc, 0, -scroll.Amount, &moved, &moved, nullptr, &uncovered);
    line.Reset();
    NotifyParent(engine, WLN_AREASCROLLED, {moved.top, y, -scroll.Amount});
    if (EngineGone(engine)) return;
    // A line taller than the view keeps its top at the view's top.
    view.CaretY = static_cast<u16>(std::max(view.CaretY + scroll.Shift, 0));
    y = std::max(y + scroll.Shift, 0);
    // The caret line keeps its place in the document, which its caller has given it; the first line shown follows
    // the caret's new y.
    ViewTopLineFromCaret(engine);
    ViewInvalidateRect(engine, uncovered, Erase::No);
    if (EngineGone(engine)) return;
    line = LineAt(engine, second);
    if (line) PaintOne(redraw, line, y, index);
}

}  // namespace

void ViewRedrawLines(Engine& engine, const RECT* logical, LineAddr line, i32 y, u32 lineIndex, LineRedraw mode) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::Redraw) || !view.HasDocument) return;
    // A shown frame keeps the caret hidden already; hiding it once more would outlast the frame.
    const bool frameShown = view.ModeFlags.Has(ModeFlag::FrameShown);
    if (!frameShown) HideCaret(engine.Window);
    const Finally showCaret([&engine, frameShown] {
        if (!frameShown && !EngineGone(engine) && !engine.View.ModeFlags.Has(ModeFlag::FrameShown)) {
            ShowCaret(engine.Window);
        }
    });
    const ViewDC dc(engine);
    if (!dc) return;
    const Background back = ViewGetBackground(engine, dc.Get());
    if (EngineGone(engine)) return;
    PaintFonts fonts(engine);
    PaintTarget target{dc.Get(), back, fonts};
    target.DrawsFrame = true;
    Redraw redraw{engine, target, logical ? *logical : view.TextRect};
    switch (mode) {
    case LineRedraw::One:
        if (const LineRef at = LineAt(engine, line)) PaintOne(redraw, at, y, lineIndex);
        break;
    case LineRedraw::Down:
    case LineRedraw::DownToEnd: PaintLinesDown(engine, target, redraw.area, {line, y, lineIndex}); break;
    case LineRedraw::ScrollDown: RedrawAboveCaret(redraw, y); break;
    case LineRedraw::SplitScroll: RedrawSplit(redraw, line, y, lineIndex); break;
    }
}
