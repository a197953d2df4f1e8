/*
 * Moves pixels already on the screen and repaints just the strip they leave, and turns positions
 * into lines, columns and percentages for the scroll handlers. A handler calls ScrollAreaPixels,
 * tells the parent, then passes the returned strip to RepaintUncovered, which paints before it
 * returns. The caret helpers work on the view's shared caret fields, so the caret line must
 * already be the right one when they run.
 */
#include "view/scroll_steps.h"

#include <algorithm>

#include "base/scoped.h"
#include "core/document/line_walks.h"
#include "core/engine/selection_mode.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"

namespace {

// The strip of `area` that a move by (dx, dy) leaves behind.
RECT Uncovered(const RECT& area, int dx, int dy) {
    // With an area from 0 to 300, dy 20 gives rows 0 to 20 and dy -20 gives 280 to 300; a move
    // longer than the area gives all of it. Moves go along one axis, as both cuts together would
    // leave only a corner.
    RECT strip = area;
    if (dy > 0) strip.bottom = std::min<LONG>(area.bottom, area.top + dy);
    if (dy < 0) strip.top = std::max<LONG>(area.top, area.bottom + dy);
    if (dx > 0) strip.right = std::min<LONG>(area.right, area.left + dx);
    if (dx < 0) strip.left = std::max<LONG>(area.left, area.right + dx);
    return strip;
}

}  // namespace

u32 ThumbTargetLine(const EngineView& view, int thumb) {
    const u64 position = static_cast<u64>(std::clamp(thumb, 0, kScrollPercent));
    // Widened to 64 bits so that the product cannot overflow. Of 201 lines, thumb 50 gives index
    // 100 and thumb 100 the last, 200.
    return static_cast<u32>((u64{view.LineCount} - 1) * position / kScrollPercent);
}

unsigned LinePercent(const EngineView& view, u32 line) {
    // Counts the line itself, so the last line shows 100; index 99 of 200 shows 50. The lower
    // bound of 1 avoids dividing by zero in an empty view.
    return static_cast<unsigned>((u64{line} + 1) * kScrollPercent / std::max<u32>(view.LineCount, 1));
}

ScrollBox& CaretModeTip() {
    static ScrollBox tip;
    return tip;
}

ScrollBox& FreeModeTip() {
    static ScrollBox tip;
    return tip;
}

RECT ScrollAreaPixels(Engine& engine, HDC dc, const RECT& area, int dx, int dy) {
    // What waits to be painted would not move with the pixels.
    if (!engine.View.PaintDC) UpdateWindow(engine.Window);
    // Neither an update region nor a rectangle is asked for and nothing is invalidated, so the
    // strip stays unpainted until the caller sees to it.
    ScrollDC(dc, dx, dy, &area, &area, nullptr, nullptr);
    return Uncovered(area, dx, dy);
}

void RepaintUncovered(Engine& engine, const RECT& strip) {
    if (IsRectEmpty(&strip)) return;
    // The override has to last through the call below, whose closing UpdateWindow does the
    // painting.
    const auto repainting = OverrideFlags(engine.View.ModeFlags, ModeFlag::ScrollRepaint, true);
    ViewInvalidateRect(engine, strip, Erase::No);
}

void ShowCaretUnlessFrame(const Engine& engine) {
    if (!engine.View.ModeFlags.Has(ModeFlag::FrameShown)) ShowCaret(engine.Window);
}

void SelectionEndRepaint(Engine& engine) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return;
    SelectionSetMode(engine, false);
    ViewRepaint(engine, Erase::No);
}

void CaretColumnFromX(Engine& engine, CaretXFollows follows, ColumnLimit limit) {
    EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    if (!line) return;
    const LineHit hit = LineXToChar(engine, line, view.CaretX, HitRounding::Nearest);
    // The closing line's last character is the end mark, which the caret never passes.
    const bool bounded = limit == ColumnLimit::LineLength || line.Address().IsClosing();
    const bool clamped = bounded && hit.Index > ReachableLength(line);
    const u16 column = clamped ? ReachableLength(line) : hit.Index;
    view.CaretColumn = column;
    if (follows == CaretXFollows::No) return;
    // A clamped column needs its x worked out anew: a hit at 12 with 9 reachable gives column 9,
    // while hit.ScreenX still belongs to 12.
    view.CaretX = clamped ? LineCharToX(engine, line, column) : hit.ScreenX;
}

void TopLineFromCaretY(Engine& engine) {
    // Callers have already moved TopLineTop by the change of CaretY, so whatever the walk stores
    // there is put back.
    const Pos64 kept = engine.View.TopLineTop;
    ViewTopLineFromCaret(engine);
    engine.View.TopLineTop = kept;
}
