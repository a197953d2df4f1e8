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
    if (first) firstEnd_ = first->LineFlags().Only(UndoJoinRecord::kLineEndFlags);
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
    if (firstEnd_ && !RestoreFirstLineEnd(engine, engine.Selection)) return false;
    const PutBack range = RangePutBack(engine);
    const bool reached = ViewCaretToLineCol(engine, range.End.Column, range.End.Line);
    if (SelectedUpwards()) RestoreParagraph(engine);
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

// The first line of the text put back ends as it did before the deletion. Only a typed break can differ: the
// insertion ends that line, however layout wrapped it since, as the line it split ends, with a paragraph end. A line
// break in its place joins the next line's paragraph, which is then laid out again.
bool UndoCutRecord::RestoreFirstLineEnd(Engine& engine, const SelBlock& pasted) const {
    if (!firstEnd_->Has(LineFlag::ParagraphEnd)) return true;
    const TextPos start = pasted.First();
    if (!ViewCaretToLineCol(engine, start.Column, start.Line)) return false;
    {
        LineRef line = CaretLineOf(engine);
        for (u32 index = start.Line; line && !line->Has(LineFlag::ParagraphEnd) && index < pasted.Last().Line;
             ++index) {
            if (!line.MoveTo(line->Next)) return false;
        }
        if (!line || !line->Has(LineFlag::ParagraphEnd)) return true;
        if (line->LineFlags().Only(UndoJoinRecord::kLineEndFlags) == *firstEnd_) return true;
        line->Set(UndoJoinRecord::kLineEndFlags, false);
        line->Set(*firstEnd_);
    }
    return !engine.View.DisplayFlags.Has(DisplayFlag::WordWrap) ||
           FormatParagraph(engine, ParagraphScope::AroundCaret) != LayoutResult::Failed;
}

// A range selected upwards was joined into its lower line, whose paragraph format the upper paragraph then took.
void UndoCutRecord::RestoreParagraph(Engine& engine) const {
    ViewSetParaAlign(engine, static_cast<u16>(snapshot_.Align));
    ViewSetLineSpacing(engine, static_cast<u16>(snapshot_.Spacing));
}

EngineFragment UndoSelDeleteRecord::FragmentCopy(const EngineFragment& fragment) {
    return {GlobalDuplicate(fragment.Text.Get()), GlobalDuplicate(fragment.Scrap.Get())};
}
