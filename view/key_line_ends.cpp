// Home and End: to the ends of the caret line, and with Ctrl to the ends of the document.
#include <optional>

#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/selection_mode.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_keys.h"
#include "edit/caret_places.h"
#include "include/engine_notifications.h"
#include "view/key_actions.h"

namespace {

// Shift selects only where the caret may go.
bool Extends(const Engine& engine, const KeyPress& press) {
    return press.Shift && !IsCaretless(engine.View);
}

// The selection follows the caret with Shift and ends without; the repaint that follows shows it.
void SelectionFollows(Engine& engine, const KeyPress& press) {
    if (Extends(engine, press)) {
        KeySelectionExtend(engine, press.Before);
    } else if (engine.View.StateFlags.Has(StateFlag::Selection)) {
        SelectionSetMode(engine, false);
    }
}

// With redraw on, the whole view is drawn again and the parent hears of a sideways scroll. False once the parent
// has destroyed the window.
bool RepaintMoved(Engine& engine, const KeyPress& press) {
    const EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::Redraw)) return true;
    ViewRepaint(engine, Erase::No);
    const i32 before = press.Before.HScrollOffset;
    if (view.HScrollOffset == before) return true;
    NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, static_cast<i16>(before - view.HScrollOffset)});
    return !EngineGone(engine);
}

// The caret moved along its line. A sideways scroll repaints everything, otherwise only what the selection changed.
void FollowLineMove(Engine& engine, KeyPress& press) {
    EngineView& view = engine.View;
    const bool extends = Extends(engine, press);
    ViewCaretVisible(view);
    if (view.HScrollOffset == press.Before.HScrollOffset) {
        if (extends) {
            KeySelectionExtend(engine, press.Before);
            SelRedrawChange(engine, press.Before, MoveKind::Step);
        } else {
            KeySelectionEnd(engine);
        }
        ViewSyncHScroll(engine);
        return;
    }
    SelectionFollows(engine, press);
    if (RepaintMoved(engine, press)) ViewSyncHScroll(engine);
}

// A paragraph of these kinds may lie inside a selection that Ctrl+Shift+Home or Ctrl+Shift+End makes.
bool PassesBarrier(u8 kind) {
    return kind == ParaKind::Plain || kind == ParaKind::PlainFixed;
}

enum class Barrier : bool { Open, Closed };

// From the caret line back towards the first line: a group end lets the selection go on to the start.
Barrier WalkToStart(Engine& engine) {
    const LineRef closing = LineAt(engine, kClosingLine);
    if (!closing) return Barrier::Open;
    const LineAddr first = closing->Next;
    for (LineRef line = CaretLineOf(engine); line && line.Address() != first; line.MoveTo(line->Prev)) {
        if (line->Kind == ParaKind::GroupEnd) return Barrier::Open;
        if (!PassesBarrier(line->Kind)) return Barrier::Closed;
    }
    return Barrier::Open;
}

// From the caret line on towards the last line: a heading lets the selection go on to the end.
Barrier WalkToEnd(Engine& engine) {
    for (LineRef line = CaretLineOf(engine); line && !line.Address().IsClosing();) {
        if (!line.MoveTo(line->Next)) break;
        if (line->Kind == ParaKind::Heading) return Barrier::Open;
        if (!PassesBarrier(line->Kind)) return Barrier::Closed;
    }
    return Barrier::Open;
}

// The selection starts at the caret, pulled back to its line's end first.
void AnchorAtCaret(Engine& engine, KeyPress& press) {
    EngineView& view = engine.View;
    {
        const LineRef line = CaretLineOf(engine);
        if (line && view.CaretColumn > ReachableLength(line)) {
            view.CaretColumn = ReachableLength(line);
            view.CaretX = LineCharToX(engine, line, view.CaretColumn);
        }
    }
    press.Before = CaretSnapshotTake(view);
    KeySelectionExtend(engine, press.Before);
}

// The first line may be one that is not shown; the caret goes on to the first that is.
void SkipUnshownFirstLine(Engine& engine) {
    EngineView& view = engine.View;
    LinePlace place = CaretPlaceOf(engine);
    {
        const LineRef line = LineAt(engine, place.Line);
        if (!line || IsVisibleLine(engine, *line)) return;
    }
    LineStepVisible(engine, place, Direction::Forward);
    view.SetCaretLineAddr(place.Line);
    view.CaretLine = place.Index;
    view.CaretPage = place.Page;
    CaretXFromColumn(engine);
    if (view.OptionFlags.Has(OptionFlag::FreeScroll)) {
        view.SetTopLineAddr(place.Line);
        view.TopLine = place.Index;
    }
}

// The caret reached an end of the document: everything is shown again.
void FollowDocumentMove(Engine& engine, KeyPress& press) {
    SelectionFollows(engine, press);
    ViewCaretVisible(engine.View);
    if (!RepaintMoved(engine, press)) return;
    if (engine.View.StateFlags.Has(StateFlag::Redraw)) ViewSyncHScroll(engine);
    ViewSyncVScroll(engine);
}

// False when the paragraphs between the caret and that end keep Shift from selecting there.
bool MayExtendTo(Engine& engine, KeyPress& press, Barrier (*walk)(Engine&)) {
    if (!Extends(engine, press)) return true;
    if (engine.View.ModeFlags.Has(ModeFlag::ParagraphBarrier) && walk(engine) == Barrier::Closed) {
        MessageBeep(0);
        return false;
    }
    AnchorAtCaret(engine, press);
    return true;
}

}  // namespace

KeyResult KeyHome(Engine& engine, KeyPress& press) {
    if (!press.Ctrl) {
        ViewCaretToLineStart(engine);
        FollowLineMove(engine, press);
        return KeyResult::Handled;
    }
    if (!MayExtendTo(engine, press, WalkToStart)) return KeyResult::Handled;
    ViewCaretToStart(engine, TakeFormat::Yes);
    SkipUnshownFirstLine(engine);
    FollowDocumentMove(engine, press);
    return KeyResult::Handled;
}

KeyResult KeyEnd(Engine& engine, KeyPress& press) {
    if (!press.Ctrl) {
        CaretToLineEnd(engine, Extends(engine, press) ? Extend::Yes : Extend::No, &press.Before);
        FollowLineMove(engine, press);
        return KeyResult::Handled;
    }
    if (!MayExtendTo(engine, press, WalkToEnd)) return KeyResult::Handled;
    ViewCaretToEnd(engine);
    FollowDocumentMove(engine, press);
    return KeyResult::Handled;
}
