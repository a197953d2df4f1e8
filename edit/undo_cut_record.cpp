#include "edit/undo_cut_record.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/layout/format.h"
#include "edit/fragment/fragment_reader.h"
#include "edit/range_checks.h"
#include "edit/view_commands.h"

bool UndoCutRecord::Capture(Engine& engine, UndoList& list) {
    UndoRecord::Capture(engine, list);
    if (end_.Line == anchor_.Line) return true;
    const std::optional<LineAddr> at = LineOfIndex(engine, std::min(anchor_, end_).Line);
    const LineRef first = at ? LineAt(engine, *at) : LineRef();
    if (first) firstLine_ = {first->LineFlags().Only(UndoJoinRecord::kLineEndFlags), first->Align(), first->Spacing()};
    return true;
}

// The text goes back at the earlier end of the range, the caret to the end it stood at, and the range is selected
// again as it was.
bool UndoCutRecord::Undo(Engine& engine) {
    if (!fragment_.Text || !fragment_.Scrap) return false;
    engine.View.CaretY = snapshot_.CaretY;
    const TextPos start = std::min(anchor_, end_);
    if (!ViewCaretToLineCol(engine, start.Column, start.Line)) return false;
    if (!ClipFragmentInsert(engine, fragment_.Text.Get(), fragment_.Scrap.Get(), Announce::No, WithUndo::No)) {
        return false;
    }
    if (firstLine_ && !RestoreFirstLine(engine, engine.Selection)) return false;
    const PutBack range = RangePutBack(engine);
    const bool reached = ViewCaretToLineCol(engine, range.End.Column, range.End.Line);
    UndoSelectRange(engine, range.Anchor, range.End, consent_);
    RestoreView(engine.View);
    return reached;
}

// The insertion leaves the head of the selection on the text it put back, moved along by the layout that followed;
// the stored range may lie elsewhere once layout has wrapped the lines after the deletion.
UndoCutRecord::PutBack UndoCutRecord::RangePutBack(const Engine& engine) const {
    const TextPos first = engine.Selection.First();
    const TextPos last = engine.Selection.Last();
    return end_ < anchor_ ? PutBack{last, first} : PutBack{first, last};
}

// The first line of the text put back gets its paragraph format and its end again. A line break in place of a
// paragraph end joins the next line's paragraph, which is then laid out again.
bool UndoCutRecord::RestoreFirstLine(Engine& engine, const SelBlock& pasted) const {
    const TextPos start = pasted.First();
    if (!ViewCaretToLineCol(engine, start.Column, start.Line)) return false;
    const EndRestored end = RestoreFirstLineEnd(engine, pasted);
    if (end == EndRestored::Failed) return false;
    Alignment align = firstLine_->Align;
    LineSpacing spacing = firstLine_->Spacing;
    if (const LineRef line = CaretLineOf(engine)) {
        align = line->Align();
        spacing = line->Spacing();
    }
    if (align != firstLine_->Align) ViewSetParaAlign(engine, static_cast<u16>(firstLine_->Align));
    if (spacing != firstLine_->Spacing) ViewSetLineSpacing(engine, static_cast<u16>(firstLine_->Spacing));
    return end == EndRestored::Kept || !engine.View.DisplayFlags.Has(DisplayFlag::WordWrap) ||
           FormatParagraph(engine, ParagraphScope::AroundCaret) != LayoutResult::Failed;
}

// Only a typed break can differ: the line that the insertion ended, however layout wrapped it since, ends with a
// paragraph end. The caret stands on the text put back.
UndoCutRecord::EndRestored UndoCutRecord::RestoreFirstLineEnd(Engine& engine, const SelBlock& pasted) const {
    const Flags<LineFlag> end = firstLine_->End;
    if (!end.Has(LineFlag::ParagraphEnd)) return EndRestored::Kept;
    LineRef line = CaretLineOf(engine);
    for (u32 index = pasted.First().Line; line && !line->Has(LineFlag::ParagraphEnd) && index < pasted.Last().Line;
         ++index) {
        if (!line.MoveTo(line->Next)) return EndRestored::Failed;
    }
    if (!line || !line->Has(LineFlag::ParagraphEnd)) return EndRestored::Kept;
    if (line->LineFlags().Only(UndoJoinRecord::kLineEndFlags) == end) return EndRestored::Kept;
    line->Set(UndoJoinRecord::kLineEndFlags, false);
    line->Set(end);
    return EndRestored::Changed;
}

EngineFragment UndoSelDeleteRecord::FragmentCopy(const EngineFragment& fragment) {
    return {GlobalDuplicate(fragment.Text.Get()), GlobalDuplicate(fragment.Scrap.Get())};
}
