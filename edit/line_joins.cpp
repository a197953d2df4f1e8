/*
 * Joins two neighbouring lines by moving the earlier one's text and runs in front of the later
 * one's and unlinking the earlier record. Both entry points settle refusals and the length limit
 * before MarkModified, so a refused key leaves the lines as they were, and only then touch page
 * counts, lines and caret. The undo record is made from flags read while the earlier record still
 * existed.
 */
#include "edit/line_joins.h"

#include "core/document/line_storage.h"
#include "core/measure/line_position.h"
#include "edit/delete_steps.h"
#include "edit/line_content.h"
#include "edit/line_limit.h"
#include "edit/undo.h"

namespace {

// Backspace at column 0 in overwrite mode: the caret goes to the end of the line above.
KeyResult MoveToLineAbove(Engine& engine, const LineAbove& above) {
    EngineView& view = engine.View;
    view.SetCaretLineAddr(above.Line);
    view.CaretColumn = above.Length;
    RaiseCaret(engine, above.Height, above.UnderFirst);
    --view.CaretLine;
    CaretXFromColumn(engine);
    return KeyResult::Changed;
}

// The page breaks of the line above go to the joined line: a manual one stays, an automatic one is counted anew.
void CarryPageBreak(Engine& engine, LineAddr from, LineAddr into) {
    EngineView& view = engine.View;
    const LineRef source = LineAt(engine, from);
    LineRef target = LineAt(engine, into);
    if (!source || !target) return;
    // Two breaks that meet on one line count once: if the target breaks a page too, the count
    // drops by one and the manual flag replaces the automatic one. If only the source breaks, its
    // manual break moves over and the count stays.
    if (source->Has(LineFlag::ManualPageBreak)) {
        if (target->BreaksPage()) LowerPageCount(view);
        target->Set(LineFlag::ManualPageBreak);
        target->Set(LineFlag::AutoPageBreak, false);
    } else if (source->Has(LineFlag::AutoPageBreak)) {
        LowerPageCount(view);
    }
}

// Backspace at column 0 in insert mode: the caret line's record survives and takes the text of the line above in
// front of its own.
KeyResult JoinLineAbove(Engine& engine, WithUndo undo, const LineAbove& above) {
    EngineView& view = engine.View;
    const LineAddr caret = view.CaretLineAddr();
    Flags<LineFlag> removedEnd;
    {
        LineRef line = CaretLineOf(engine);
        const LineRef previous = LineAt(engine, above.Line);
        if (!line || !previous) return KeyResult::Failed;
        removedEnd = previous->LineFlags();
        // The table handle is taken over, not a copy of the table, and a table the caret line
        // already has wins.
        if (!line->Has(LineFlag::HasTabTable) && previous->Has(LineFlag::HasTabTable)) {
            line->TabTable = previous->TabTable;
            line->Set(LineFlag::HasTabTable);
        }
    }
    CarryPageBreak(engine, above.Line, caret);
    if (above.Length > 0) {
        view.CaretColumn = above.Length;
        if (!LineMoveTextRuns(engine, above.Line, caret, 0, 0, above.Length)) return KeyResult::Failed;
    }
    const RemovedLine removed = LineRecUnlinkPrev(engine, caret);
    view.DocHeight -= removed.Height;
    --view.LineCount;
    RaiseCaret(engine, above.Height, above.UnderFirst);
    // The line above is gone, so the caret's index drops by one. JoinNextLine leaves it: there the
    // next line moves up into the caret line's index.
    --view.CaretLine;
    // The record takes the caret where the seam now is, and the format from before the join.
    if (UndoWanted(engine, undo)) UndoAddJoin(engine, JoinKey::Backspace, 0, removedEnd);
    TakeCaretFormat(engine);
    CaretXFromColumn(engine);
    return KeyResult::Changed;
}

}  // namespace

KeyResult JoinNextLine(Engine& engine, WithUndo undo) {
    EngineView& view = engine.View;
    const LineAddr caret = view.CaretLineAddr();
    LineAddr next;
    u16 length = 0;
    u16 nextLength = 0;
    bool breaksPage = false;
    Flags<LineFlag> removedEnd;
    {
        const LineRef line = CaretLineOf(engine);
        const LineRef following = line ? LineAt(engine, line->Next) : LineRef();
        if (!following) return KeyResult::Failed;
        next = following.Address();
        length = line->Count;
        nextLength = following->Count;
        breaksPage = line->BreaksPage();
        removedEnd = line->LineFlags();
    }
    // Caret at column 12, line of 9, next line of 4: pad is 3 and the joined line holds 16. An
    // empty next line has nothing to keep in place, so it gets no blanks.
    const u16 pad = view.CaretColumn > length && nextLength > 0 ? static_cast<u16>(view.CaretColumn - length) : 0;
    if (!LineFits(i32{length} + pad + nextLength)) return Refused();
    if (!MarkModified(engine)) return KeyResult::Settled;
    if (breaksPage) LowerPageCount(view);
    if (UndoWanted(engine, undo)) UndoAddJoin(engine, JoinKey::Delete, pad, removedEnd);
    if (length + nextLength > 0) {
        if (!LinePad(engine, caret, length, pad)) return KeyResult::Failed;
        if (!LineMoveTextRuns(engine, caret, next, 0, 0, static_cast<u16>(length + pad))) return KeyResult::Failed;
    }
    // The caret moves to the surviving record before its old line is unlinked, so the view never
    // names a removed line.
    view.SetCaretLineAddr(next);
    const RemovedLine removed = LineRecUnlinkPrev(engine, next);
    view.DocHeight -= removed.Height;
    --view.LineCount;
    TakeCaretFormat(engine);
    CaretXUnlessWrappedLeft(engine);
    return KeyResult::Changed;
}

KeyResult BackspaceAtLineStart(Engine& engine, WithUndo undo) {
    EngineView& view = engine.View;
    const std::optional<LineAbove> above = LineAboveCaret(engine);
    if (!above) return KeyResult::Settled;
    bool breaksPage = false;
    {
        const LineRef previous = LineAt(engine, above->Line);
        if (RefusesEdit(engine, *previous)) return Refused();
        const i32 joined = i32{previous->Count} + CaretLineOf(engine)->Count;
        if (IsInsertMode(view) && !LineFits(joined)) return Refused();
        breaksPage = previous->BreaksPage();
    }
    if (!MarkModified(engine)) return KeyResult::Settled;
    // In either mode the caret crosses to the page before when the line above ends one; the guard
    // keeps the number from passing below 0.
    if (breaksPage && view.CaretPage > 0) --view.CaretPage;
    return IsInsertMode(view) ? JoinLineAbove(engine, undo, *above) : MoveToLineAbove(engine, *above);
}
