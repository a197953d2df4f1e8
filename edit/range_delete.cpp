#include "edit/range_delete.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "core/document/line_storage.h"
#include "core/engine/doc_modified.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/fragment/fragment_writer.h"
#include "edit/line_content.h"
#include "edit/range_checks.h"
#include "edit/selection_list.h"
#include "edit/tab_stops.h"
#include "edit/undo.h"
#include "edit/wait_cursor.h"
#include "include/engine_notifications.h"

namespace {

// The caret's y while ranges go: it may pass above the view before the end puts it back.
struct CaretTrack {
    i32 Y = 0;
};

// Moves the caret onto the line with this index, keeping its y, its line's top and its page in step.
bool CaretToLine(Engine& engine, CaretTrack& track, u32 index) {
    EngineView& view = engine.View;
    LineRef line = CaretLineOf(engine);
    while (line && view.CaretLine > index && !line->Prev.IsClosing()) {
        if (!line.MoveTo(line->Prev)) return false;
        track.Y -= line->Height();
        view.CaretLineTop -= line->Height();
        if (line->BreaksPage() && view.CaretPage > 0) --view.CaretPage;
        --view.CaretLine;
    }
    while (line && view.CaretLine < index && !line.Address().IsClosing()) {
        track.Y += line->Height();
        view.CaretLineTop += line->Height();
        if (line->BreaksPage()) ++view.CaretPage;
        if (!line.MoveTo(line->Next)) return false;
        ++view.CaretLine;
    }
    if (!line || view.CaretLine != index) return false;
    view.SetCaretLineAddr(line.Address());
    return true;
}

void LowerPageCount(EngineView& view) {
    if (view.PageCount > 1) --view.PageCount;
}

// The caret goes to `column` of its line, and takes the format there.
void PlaceCaret(Engine& engine, u16 column) {
    engine.View.CaretColumn = column;
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

// The columns of a range's ends on their lines, which a caret past the text may have left beyond it.
u16 ColumnOn(Engine& engine, LineAddr at, u16 column) {
    const LineRef line = LineAt(engine, at);
    return line ? std::min(column, ReachableLength(line)) : 0;
}

bool DeleteWithinLine(Engine& engine, const TextPos& first, const TextPos& last) {
    const LineAddr at = engine.View.CaretLineAddr();
    const u16 start = ColumnOn(engine, at, first.Column);
    const u16 end = std::max(start, ColumnOn(engine, at, last.Column));
    if (!LineRemoveChars(engine, at, start, static_cast<u16>(end - start))) return false;
    PlaceCaret(engine, start);
    return true;
}

// The lines between the first and the last go; the caret stands on the first, above them.
void RemoveLinesBetween(Engine& engine, LineAddr last, u32 count) {
    EngineView& view = engine.View;
    for (u32 removed = 0; removed < count; ++removed) {
        const RemovedLine gone = LineRecUnlinkPrev(engine, last);
        view.DocHeight -= gone.Height;
        --view.LineCount;
        if (gone.BrokePage) LowerPageCount(view);
    }
}

// A field of no width at the start of a line keeps the caret behind it.
bool StartsWithBareField(Engine& engine, const LineRec& line) {
    const RunRef run = line.FirstRun() ? RunAt(engine, line.FirstRun()) : RunRef();
    if (!run || !IsFieldRun(run->Type)) return false;
    const VMemView<ObjectHead> head(engine.Heap, run->ObjectHandle);
    return head && head->Width == 0;
}

// Whether the line's text begins with the opening mark of marked text; judged before the join moves that text.
bool OpensMarkedText(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    return line && LineItemAt(engine, *line, 0) == LineItem::MarkOpen;
}

// Marked text takes the first line's tab stops along, unless the first line opens a level-tested paragraph. False when
// the copy was refused.
bool CarryTabTable(Engine& engine, LineAddr from, LineAddr into, bool opensArea) {
    if (engine.View.CurRunType != RunType::MarkedText) return true;
    const LineRef source = LineAt(engine, from);
    LineRef target = LineAt(engine, into);
    if (!source || !target || !source->Has(LineFlag::HasTabTable)) return true;
    if (opensArea && LineLevelTest(*source, 0).Result == 0) return true;
    const VHandle copy = TabTableCopy(engine.Heap, source->TabTable).Release();
    if (copy == VHandle::None) return false;
    const VHandle old = target->TabTable;
    target->TabTable = copy;
    target->Set(LineFlag::HasTabTable);
    const LineRef after = target.Address().IsClosing() ? LineRef() : LineAt(engine, target->Next);
    const bool shared = old == source->TabTable || (after && after->TabTable == old);
    if (!shared) VMemFree(engine.Heap, old);
    return true;
}

// The surviving line of a plain kind takes the first line's paragraph: its kind, level and extra data.
void CarryParagraph(Engine& engine, LineAddr from, LineAddr into) {
    if (engine.View.StateFlags.Has(StateFlag::Consent)) return;
    LineRef source = LineAt(engine, from);
    LineRef target = LineAt(engine, into);
    if (!source || !target || (target->Kind != ParaKind::Plain && target->Kind != ParaKind::PlainFixed)) return;
    target->Kind = source->Kind;
    target->Level = source->Level;
    if (source->Extra == target->Extra) return;
    VMemFree(engine.Heap, target->Extra);
    target->Extra = std::exchange(source->Extra, VHandle::None);
    target->Set(LineFlag::HasExtra, source->Has(LineFlag::HasExtra));
    source->Set(LineFlag::HasExtra, false);
}

// The first line's text before `start` and the last line's from `end` on become one line in the last line's record.
bool JoinEnds(Engine& engine, LineAddr first, LineAddr last, u16 start, u16 end) {
    u16 firstCount = 0;
    if (const LineRef line = LineAt(engine, first)) firstCount = line->Count;
    const bool opensArea = OpensMarkedText(engine, first);
    if (!LineRemoveChars(engine, last, 0, end)) return false;
    if (!LineRemoveChars(engine, first, start, static_cast<u16>(firstCount - start))) return false;
    if (!LineMoveTextRuns(engine, first, last, 0, 0, start)) return false;
    if (!CarryTabTable(engine, first, last, opensArea)) return false;
    CarryParagraph(engine, first, last);
    return true;
}

bool DeleteAcrossLines(Engine& engine, const TextPos& first, const TextPos& last) {
    EngineView& view = engine.View;
    const LineAddr firstLine = view.CaretLineAddr();
    const std::optional<LineAddr> lastLine = LineOfIndex(engine, last.Line);
    if (!lastLine) return false;
    RemoveLinesBetween(engine, *lastLine, last.Line - first.Line - 1);
    const u16 start = ColumnOn(engine, firstLine, first.Column);
    const u16 end = ColumnOn(engine, *lastLine, last.Column);
    bool bothBreak = false;
    {
        const LineRef above = LineAt(engine, firstLine);
        const LineRef below = LineAt(engine, *lastLine);
        bothBreak = above && below && above->BreaksPage() && below->BreaksPage();
    }
    if (!JoinEnds(engine, firstLine, *lastLine, start, end)) return false;
    if (bothBreak) LowerPageCount(view);
    bool bareField = false;
    if (LineRef joined = LineAt(engine, *lastLine)) {
        joined->Set(LineFlag::Shown);
        bareField = StartsWithBareField(engine, *joined);
    }
    view.SetCaretLineAddr(*lastLine);
    const RemovedLine gone = LineRecUnlinkPrev(engine, *lastLine);
    view.DocHeight -= gone.Height;
    --view.LineCount;
    PlaceCaret(engine, start == 0 && bareField ? 1 : start);
    return true;
}

// Deletes one range; the caret goes to its start first, so that every line that goes lies below it. A parent that
// destroys the window on hearing of the first change stops the deletion, which then touches nothing more.
DeleteOutcome DeleteRange(Engine& engine, CaretTrack& track, const SelBlock& block) {
    DocSetModified(engine, true);
    if (EngineGone(engine)) return DeleteOutcome::Refused;
    const TextPos first = block.First();
    const TextPos last = block.Last();
    if (!CaretToLine(engine, track, first.Line)) return DeleteOutcome::Failed;
    const bool done =
        first.Line == last.Line ? DeleteWithinLine(engine, first, last) : DeleteAcrossLines(engine, first, last);
    return done ? DeleteOutcome::Done : DeleteOutcome::Failed;
}

DeleteOutcome DeleteRanges(Engine& engine) {
    CaretTrack track{engine.View.CaretY};
    DeleteOutcome outcome = DeleteOutcome::Done;
    for (SelBlock* block = &engine.Selection; block && outcome == DeleteOutcome::Done; block = block->Next) {
        outcome = DeleteRange(engine, track, *block);
        if (outcome == DeleteOutcome::Refused) return outcome;
        SelectionListShiftDown(*block);
    }
    // A caret that went above the view puts its line at the top.
    engine.View.CaretY = static_cast<u16>(std::max(track.Y, 0));
    return outcome;
}

void RestoreFormat(EngineView& view, CharFormat format) {
    view.CurStyle = format.Style;
    view.CurColor = format.Color;
    view.CurFont = format.Font;
}

// Lays out and shows what is left; pagination resumes at the caret line.
bool FinishDeletion(Engine& engine) {
    EngineView& view = engine.View;
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap) &&
        FormatParagraph(engine, ParagraphScope::AroundCaret) == LayoutResult::Failed) {
        return false;
    }
    ViewMarkRepaginateAtCaret(engine);
    if (view.OptionFlags.Has(OptionFlag::FreeScroll)) ViewCaretToScrollPos(engine);
    ViewTopLineFromCaret(engine);
    if (!view.StateFlags.Has(StateFlag::Redraw)) return true;
    ViewRepaint(engine, Erase::No);
    ViewSyncVScroll(engine);
    StatusShowPosition(engine);
    return true;
}

// What takes a deletion back: nothing, a record with a copy of the ranges made here, or one with a copy of a cut's.
struct DeletionUndo {
    bool Wanted = false;
    const EngineFragment* Cut = nullptr;
};

// Added before anything changes, so that the record captures the view as it was and layout moves its places with the
// text afterwards. A copy that memory refuses leaves the deletion without a record.
void AddDeletionRecord(Engine& engine, const DeletionUndo& undo) {
    if (!undo.Wanted) return;
    if (undo.Cut) {
        UndoAddCut(engine, *undo.Cut);
        return;
    }
    std::optional<ClipCopy> copy = SelectionCopy(engine, CopyWhat::Fragment, EndRange::No);
    if (copy) UndoAddRangeDeletion(engine, std::move(copy->Fragment));
}

DeleteOutcome DeleteSelected(Engine& engine, Announce announce, const DeletionUndo& undo) {
    EngineView& view = engine.View;
    // The ranges mean nothing outside selection mode.
    if (!view.StateFlags.Has(StateFlag::Selection)) return DeleteOutcome::Done;
    const CharFormat kept = view.CurFormat();
    const auto cursor = WaitCursorUnlessInput(view);
    const Consent consent = RangeAskConsent(engine);
    if (consent == Consent::Refused) return DeleteOutcome::Refused;
    const Check check = RangeCheckLines(engine);
    if (check == Check::RefuseWithBeep) MessageBeep(0);
    if (check != Check::Pass) return DeleteOutcome::Refused;
    AddDeletionRecord(engine, undo);
    if (EngineGone(engine)) return DeleteOutcome::Refused;
    const DeleteOutcome deleted = DeleteRanges(engine);
    if (deleted == DeleteOutcome::Refused) return deleted;
    SelectionSetMode(engine, false);
    RestoreFormat(view, kept);
    if (deleted == DeleteOutcome::Failed || !FinishDeletion(engine)) return DeleteOutcome::Failed;
    if (announce == Announce::Yes && consent == Consent::Given) NotifyParent(engine, WLN_RANGEDELETED, {0, 0});
    return DeleteOutcome::Done;
}

}  // namespace

DeleteOutcome TextDeleteRange(Engine& engine, Announce announce, WithUndo undo) {
    return DeleteSelected(engine, announce, {.Wanted = UndoWanted(engine, undo)});
}

DeleteOutcome TextDeleteCut(Engine& engine, const EngineFragment& cut, WithUndo undo) {
    return DeleteSelected(engine, Announce::Yes, {.Wanted = UndoWanted(engine, undo), .Cut = &cut});
}
