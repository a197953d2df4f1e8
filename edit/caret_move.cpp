/*
 * Supplies the steps around a caret move: modifier keys read, open edits ended, the selection
 * started, followed or ended, and a sideways scroll reported. ExtendFromCaret has to run before
 * the move, because it takes the anchor from the caret's old place; FollowSelection runs after it
 * and takes the end from the new one. The remaining functions measure columns, stops and line
 * heights for the callers that choose where the caret goes.
 */
#include "edit/caret_move.h"

#include <algorithm>

#include "base/user.h"
#include "core/document/line_storage.h"
#include "core/engine/selection_mode.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/caret_places.h"
#include "edit/field_edit.h"
#include "edit/field_props.h"
#include "edit/view_report.h"

CaretKeys ReadCaretKeys(const EngineView& view) {
    const bool caretless =
        view.OptionFlags.Has(OptionFlag::ReadOnly) && !view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
    return {.Shift = !caretless && IsKeyDown(VK_SHIFT), .Ctrl = IsKeyDown(VK_CONTROL)};
}

bool EndEditsForKey(Engine& engine) {
    // Ending the field may cost the window, so EngineGone is tested before ViewEndPendingEdit
    // touches the view.
    if (!FieldEditEnd(engine, false) || EngineGone(engine)) return false;
    return ViewEndPendingEdit(engine);
}

// The old flag is read before the body sets it, so holders can nest: an inner one finds true and
// leaves true, and the outermost puts false back. The view must outlive the holder, whose
// destructor writes to it.
NotificationsHeld::NotificationsHeld(EngineView& view)
    : view_(view), held_(view.StateFlags.Has(StateFlag::NotifyHeld)) {
    view_.StateFlags.Set(StateFlag::NotifyHeld);
}

NotificationsHeld::~NotificationsHeld() {
    view_.StateFlags.Set(StateFlag::NotifyHeld, held_);
}

void ExtendFromCaret(Engine& engine, CaretSnapshot& before) {
    EngineView& view = engine.View;
    {
        const LineRef caret = CaretLineOf(engine);
        if (!caret) return;
        const u16 length = ReachableLength(caret);
        // A caret at column 12 on a line that reaches 8 comes back to 8. The snapshot is changed
        // too, since the highlight is later drawn from it and would otherwise start at 12, outside
        // the selection.
        if (view.CaretColumn > length) {
            view.CaretColumn = length;
            view.CaretX = LineCharToX(engine, caret, length);
            before.Column = view.CaretColumn;
            before.X = view.CaretX;
        }
    }
    // A selection already open keeps its anchor, so repeated moves extend from where the first one
    // began.
    if (view.StateFlags.Has(StateFlag::Selection)) return;
    engine.Selection.AnchorColumn = view.CaretColumn;
    engine.Selection.AnchorLine = view.CaretLine;
    SelectionSetMode(engine, true);
}

void FollowSelection(Engine& engine, const CaretKeys& keys, const CaretSnapshot& before, MoveKind kind,
                     Highlight highlight) {
    EngineView& view = engine.View;
    if (keys.Shift) {
        engine.Selection.EndColumn = view.CaretColumn;
        engine.Selection.EndLine = view.CaretLine;
        if (highlight == Highlight::Owed) SelRedrawChange(engine, before, kind);
        return;
    }
    if (!view.StateFlags.Has(StateFlag::Selection)) return;
    SelectionSetMode(engine, false);
    ViewRepaint(engine, Erase::No);
}

bool ShowSidewaysScroll(Engine& engine, const CaretSnapshot& before) {
    EngineView& view = engine.View;
    if (view.HScrollOffset == before.HScrollOffset || !view.StateFlags.Has(StateFlag::Redraw)) return true;
    ViewRepaint(engine, Erase::No);
    return NotifyHScrolled(engine, before.HScrollOffset);
}

void LandOnObject(Engine& engine) {
    const EngineView& view = engine.View;
    if (view.CurRunType != RunType::Object || view.PaneFlags.Has(PaneFlag::ScrollKeptX)) return;
    if (view.StateFlags.Has(StateFlag::Selection) || view.OptionFlags.Has(OptionFlag::EditPending)) return;
    UpdateWindow(engine.Window);
    CaretRunNotify(engine);
    // The flush can run the parent's code, so the window is tested before the run is located a
    // second time.
    if (!EngineGone(engine)) CaretRunLocate(engine);
}

ColumnHit ColumnUnderX(Engine& engine, const LineRef& line, int x) {
    const LineHit hit = LineXToChar(engine, line, x, HitRounding::Nearest);
    ColumnHit found{hit.Index, hit.ScreenX};
    // Beyond the text the columns are blanks, as far as x reaches; the end mark of the last line has none behind it.
    if (hit.Index < line->Count || x <= hit.ScreenX || line.Address().IsClosing()) return found;
    // One column past the text is measured to get the width of a blank. A width of 0 or less ends
    // the search, as it could not serve as the divisor below.
    const int blank = LineCharToX(engine, line, static_cast<u16>(line->Count + 1)) - hit.ScreenX;
    if (blank <= 0) return found;
    // Half a blank is added to round to the nearest column. With the text ending at x 100 after 10
    // characters and blanks 8 wide, x 121 gives (21 + 4) / 8 = 3 blanks, so column 13. The sum is
    // capped at 0xFFFF to fit the column's type.
    const int blanks = (x - hit.ScreenX + blank / 2) / blank;
    found.Column = static_cast<u16>(std::min<int>(hit.Index + blanks, 0xFFFF));
    found.X = LineCharToX(engine, line, found.Column);
    return found;
}

u16 FirstCaretColumn(Engine& engine, const LineRec& line) {
    return LineStartsWithEmptyField(engine, line) ? 1 : 0;
}

CaretStop CaretStopAt(Engine& engine, const LineRec& line, u16 column) {
    if (column >= line.Count) return CaretStop::Text;
    const RunPosition position = LineFindRun(engine, line, column);
    const RunRef run = RunAt(engine, position.Run);
    if (!run) return CaretStop::Text;
    if (IsFieldRun(run->Type)) return CaretStop::Field;
    if (run->IsObject()) return CaretStop::Object;
    // Within a tab run the character decides between mark and tab. A column the stored text does
    // not cover reads as a blank and so counts as text.
    if (run->Type != RunType::Tab) return CaretStop::Text;
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    const wchar_t character = column < text.Span().size() ? text.Span()[column] : L' ';
    if (character == Placeholder::MarkOpen || character == Placeholder::MarkClose) return CaretStop::Mark;
    return character == L'\t' ? CaretStop::Tab : CaretStop::Text;
}

// Column, x and y are left alone; the caller settles them for the new line, as PlaceOnPageLine
// does for column and x.
void CaretToPlace(Engine& engine, const LinePlace& place) {
    EngineView& view = engine.View;
    view.SetCaretLineAddr(place.Line);
    view.CaretLine = place.Index;
    view.CaretPage = place.Page;
}

u16 LineHeightOf(Engine& engine, LineAddr line) {
    const LineRef record = LineAt(engine, line);
    return record ? record->Height() : 0;
}

u16 CaretScreenHeight(Engine& engine) {
    return LineHeightOf(engine, engine.View.CaretLineAddr());
}
