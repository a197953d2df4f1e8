// Page Up and Page Down: the caret a view's height up or down, keeping its place in the window while the page turns
// under it.
#include <algorithm>

#include "core/document/line_walks.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_keys.h"
#include "edit/caret_move.h"
#include "edit/caret_places.h"
#include "edit/view_report.h"
#include "include/engine_notifications.h"

namespace {

// With Shift the selection is extended from the caret; without, it ends, and the repaint at the end shows that.
void PrepareSelection(Engine& engine, CaretSnapshot& before, const CaretKeys& keys) {
    if (keys.Shift) {
        ExtendFromCaret(engine, before);
    } else {
        SelectionSetMode(engine, false);
    }
}

// Tells the parent that Page Down reached the document's last line. False when the window went meanwhile.
bool ReportLastLine(Engine& engine) {
    if (!engine.View.CaretLineAddr().IsClosing()) return true;
    NotifyParent(engine, WLN_PAGEDOWN94);
    return !EngineGone(engine);
}

// The caret on the line a page key reached: under the kept x, never past the end mark, behind a leading empty field.
void PlaceOnPageLine(Engine& engine, const CaretKeys& keys) {
    EngineView& view = engine.View;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return;
        const ColumnHit hit = ColumnUnderX(engine, line, view.CaretX);
        u16 column = hit.Column;
        const u16 reach = ReachableLength(line);
        if ((keys.Shift || line.Address().IsClosing()) && column > reach) column = reach;
        view.CaretColumn = std::max(column, FirstCaretColumn(engine, *line));
    }
    CaretXFromColumn(engine);
    const bool selecting = view.StateFlags.Has(StateFlag::Selection);
    CaretFormatUpdate(engine, selecting ? CaretCharacter::Ignore : CaretCharacter::Check, CaretStyle::Take);
    if (!selecting) return;
    engine.Selection.EndColumn = view.CaretColumn;
    engine.Selection.EndLine = view.CaretLine;
}

void ShowPage(Engine& engine, const CaretSnapshot& before) {
    if (!engine.View.StateFlags.Has(StateFlag::Redraw)) return;
    ViewRepaint(engine, Erase::No);
    ViewSyncVScroll(engine);
    // Nothing follows the report, so a window gone meanwhile needs no check.
    (void)NotifyHScrolled(engine, before.HScrollOffset);
}

void CaretOnward(Engine& engine) {
    LinePlace place = CaretPlaceOf(engine);
    if (LineStepVisible(engine, place, Direction::Forward)) CaretToPlace(engine, place);
}

// In free scrolling the page starts at the first line shown, which the caret goes to first.
i32 FreeScrollStart(Engine& engine) {
    EngineView& view = engine.View;
    const i64 lines = i64{view.TopLine} - view.CaretLine;
    const CountWalk walk = LineWalkCount(engine, static_cast<i32>(lines), WalkLines::All);
    view.CaretPage = static_cast<u16>(view.CaretPage + walk.Pages);
    view.SetCaretLineAddr(view.TopLineAddr());
    view.CaretLine = view.TopLine;
    return view.CaretY + view.TextRect.bottom;
}

// Walks a page down; false when the window went meanwhile.
bool WalkPageDown(Engine& engine) {
    EngineView& view = engine.View;
    const bool freeScroll = view.OptionFlags.Has(OptionFlag::FreeScroll);
    const int visible = view.TextRect.bottom;
    const i32 distance = freeScroll ? FreeScrollStart(engine) : visible;
    const PixelWalk walk = LineWalkPixels(engine, distance, StopTest::Ignore);
    view.SetCaretLineAddr(walk.Line);
    view.CaretLine = static_cast<u32>(i64{view.CaretLine} + walk.Steps - 1);
    view.CaretPage = static_cast<u16>(view.CaretPage + walk.Pages);
    if (!ReportLastLine(engine)) return false;
    const bool tallLine = walk.Overshoot > 0 && LineHeightOf(engine, walk.Line) > visible;
    if (tallLine || (freeScroll && walk.Overshoot == 0)) CaretOnward(engine);
    view.CaretLineTop += visible - walk.Overshoot;
    if (!freeScroll) return true;
    ViewTopLineFromCaret(engine);
    // The test is made again with the first line shown found: it also tells of a caret that went on to the last line
    // only after the walk.
    return ReportLastLine(engine);
}

// Walks a page up, at least a line, and two when the caret line and the one above it are each as tall as the view.
void WalkPageUp(Engine& engine) {
    EngineView& view = engine.View;
    const int visible = view.TextRect.bottom;
    const u16 height = LineHeightOf(engine, view.CaretLineAddr());
    if (height < visible) {
        const PixelWalk walk = LineWalkPixels(engine, -(visible - height), StopTest::Ignore);
        view.SetCaretLineAddr(walk.Line);
        view.CaretLine = static_cast<u32>(std::max<i64>(i64{view.CaretLine} + walk.Steps, 0));
        view.CaretPage = static_cast<u16>(view.CaretPage + walk.Pages);
        return;
    }
    LinePlace place = CaretPlaceOf(engine);
    if (!LineStepVisible(engine, place, Direction::Backward)) return;
    if (LineHeightOf(engine, place.Line) >= visible) LineStepVisible(engine, place, Direction::Backward);
    CaretToPlace(engine, place);
}

// The caret and the first line shown on the first line, from its top.
void PageToDocumentStart(Engine& engine, const LinePlace& first) {
    EngineView& view = engine.View;
    CaretToPlace(engine, first);
    view.CaretY = 0;
    view.CaretLineTop = 0;
    view.TopLineTop = 0;
    view.TopLineSkip = 0;
    view.TopLine = first.Index;
    view.SetTopLineAddr(first.Line);
}

// The first line shown found again above the caret. When the lines above the caret do not fill its y, the page has
// reached the document's start, and the caret goes to the first line.
void TopAbovePageCaret(Engine& engine) {
    EngineView& view = engine.View;
    if (view.CaretLine == 0) {
        PageToDocumentStart(engine, CaretPlaceOf(engine));
        return;
    }
    const PixelWalk walk = LineWalkPixels(engine, -static_cast<i32>(view.CaretY), StopTest::Ignore);
    const u32 top = static_cast<u32>(std::max<i64>(i64{view.CaretLine} + walk.Steps, 0));
    if (walk.Overshoot < 0) {
        const auto page = static_cast<u16>(std::max(view.CaretPage + walk.Pages, 0));
        PageToDocumentStart(engine, {walk.Line, top, page});
        return;
    }
    view.TopLine = top;
    view.SetTopLineAddr(walk.Line);
    view.TopLineSkip = static_cast<u16>(walk.Overshoot);
}

}  // namespace

void CaretPageDown(Engine& engine, CaretSnapshot& before) {
    EngineView& view = engine.View;
    if (view.CaretLineAddr().IsClosing()) return;
    const CaretKeys keys = ReadCaretKeys(view);
    const NotificationsHeld held(view);
    view.CaretX = view.KeptCaretX;
    PrepareSelection(engine, before, keys);
    if (!WalkPageDown(engine)) return;
    PlaceOnPageLine(engine, keys);
    ShowPage(engine, before);
}

void CaretPageUp(Engine& engine, CaretSnapshot& before) {
    EngineView& view = engine.View;
    if (view.CaretLine == 0) return;
    const CaretKeys keys = ReadCaretKeys(view);
    const NotificationsHeld held(view);
    view.CaretX = view.KeptCaretX;
    PrepareSelection(engine, before, keys);
    WalkPageUp(engine);
    TopAbovePageCaret(engine);
    PlaceOnPageLine(engine, keys);
    ShowPage(engine, before);
}
