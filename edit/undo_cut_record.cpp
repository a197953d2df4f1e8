#include "edit/undo_cut_record.h"

#include "edit/fragment/fragment_reader.h"
#include "edit/view_commands.h"

// The text goes back at the earlier end of the range, the caret to the end it stood at, and the range is selected
// again as it was.
bool UndoCutRecord::Undo(Engine& engine) {
    if (!fragment_.Text || !fragment_.Scrap) return false;
    engine.View.CaretY = snapshot_.CaretY;
    const TextPos start = end_ < anchor_ ? end_ : anchor_;
    if (!ViewCaretToLineCol(engine, start.Column, start.Line)) return false;
    if (!ClipFragmentInsert(engine, fragment_.Text.Get(), fragment_.Scrap.Get(), Announce::No, WithUndo::No)) {
        return false;
    }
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

// A range selected upwards was joined into its lower line, whose paragraph format the upper paragraph then took.
void UndoCutRecord::RestoreParagraph(Engine& engine) const {
    ViewSetParaAlign(engine, static_cast<u16>(snapshot_.Align));
    ViewSetLineSpacing(engine, static_cast<u16>(snapshot_.Spacing));
}

EngineFragment UndoSelDeleteRecord::FragmentCopy(const EngineFragment& fragment) {
    return {GlobalDuplicate(fragment.Text.Get()), GlobalDuplicate(fragment.Scrap.Get())};
}
