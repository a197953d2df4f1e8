#include "edit/fragment/fragment_reader.h"

#include <optional>

#include "base/global_memory.h"
#include "base/host_memory.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/fragment/fragment_check.h"
#include "edit/fragment/fragment_place.h"
#include "edit/typing_rules.h"
#include "edit/undo.h"
#include "edit/wait_cursor.h"

namespace {

// The fragment's own copy of both blocks. A parent that hears of the deletion or of a full font table may free or
// change the caller's blocks, so nothing is read from them after the copy.
struct BlockCopies {
    HostVector<u8> Scrap;
    HostVector<wchar_t> Text;
};

template <typename T>
FragmentOutcome CopyBlock(HGLOBAL block, HostVector<T>& copy) {
    const GlobalView<const T> view(block);
    if (!view) return FragmentOutcome::Refused;
    return copy.Append(view.Span()) ? FragmentOutcome::Done : FragmentOutcome::Failed;
}

FragmentOutcome CopyBlocks(HGLOBAL text, HGLOBAL scrap, BlockCopies& copies) {
    const FragmentOutcome copied = CopyBlock(scrap, copies.Scrap);
    return copied == FragmentOutcome::Done ? CopyBlock(text, copies.Text) : copied;
}

FragmentOutcome OutcomeOf(bool done) {
    return done ? FragmentOutcome::Done : FragmentOutcome::Failed;
}

bool CaretLineLocked(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    return line && IsLockedParagraph(engine.View, *line);
}

// The selection goes first, with redraw held off meanwhile.
DeleteOutcome DeleteSelection(Engine& engine, Announce announce, WithUndo undo) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::Selection)) return DeleteOutcome::Done;
    const auto redraw = OverrideFlags(view.StateFlags, StateFlag::Redraw, false);
    const DeleteOutcome outcome = TextDeleteRange(engine, announce, undo);
    return EngineGone(engine) ? DeleteOutcome::Failed : outcome;
}

// The pasted lines are laid out and shown, with the caret before them.
bool ShowPasted(Engine& engine) {
    EngineView& view = engine.View;
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        const LayoutResult laid = FormatFromLine(engine);
        if (laid == LayoutResult::Failed) return false;
        if (laid == LayoutResult::Changed) return true;
    } else {
        CaretXFromColumn(engine);
        CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
        if (EngineGone(engine)) return true;
    }
    ViewMarkRepaginateAtCaret(engine);
    ViewCaretToScrollPos(engine);
    ViewRepaint(engine, Erase::No);
    return true;
}

bool FinishPaste(Engine& engine, WithUndo undo) {
    EngineView& view = engine.View;
    if (!ShowPasted(engine)) return false;
    if (EngineGone(engine)) return true;
    if (view.StateFlags.Has(StateFlag::Redraw)) {
        ViewSyncVScroll(engine);
        StatusShowPosition(engine);
    }
    if (undo == WithUndo::Yes) {
        SelBlock range = engine.Selection;
        range.Next = nullptr;
        UndoAddPasted(engine, range);
    }
    return true;
}

FragmentOutcome InsertChecked(Engine& engine, const BlockCopies& blocks, const FragmentHeader& header,
                              const FragmentShape& shape, WithUndo undo) {
    EngineView& view = engine.View;
    if (!FragmentFitsCaretLine(engine, shape)) {
        MessageBeep(MB_OK);
        return FragmentOutcome::Refused;
    }
    const PasteStart start = PasteStartOf(view);
    DocSetModified(engine, true);
    if (EngineGone(engine)) return FragmentOutcome::Done;
    const std::optional<FragmentMaps> maps = FragmentMaps::Make(engine, header, blocks.Scrap.Span());
    if (!maps) return FragmentOutcome::Failed;
    if (EngineGone(engine)) return FragmentOutcome::Done;
    FragmentSource source{header, *maps, ByteReader(blocks.Scrap.Span()), FragmentText(blocks.Text.Span())};
    source.Scrap.Seek(header.LinesAt);
    const bool placed = FragmentPlaceLines(engine, source, shape, start);
    if (EngineGone(engine)) return FragmentOutcome::Done;
    PasteRestoreCaret(view, start);
    return OutcomeOf(placed && FinishPaste(engine, undo));
}

// The legacy layout, once its header is read, takes the same steps: laid out, shown and recorded for undo.
FragmentOutcome FragmentInsert(Engine& engine, const BlockCopies& blocks, const FragmentHeader& header,
                               const FragmentShape& shape, WithUndo undo) {
    return InsertChecked(engine, blocks, header, shape, undo);
}

}  // namespace

FragmentOutcome ClipFragmentPaste(Engine& engine, HGLOBAL text, HGLOBAL scrap, Announce announce, WithUndo undo) {
    EngineView& view = engine.View;
    if (CaretLineLocked(engine)) return FragmentOutcome::Done;
    const auto cursor = WaitCursorUnlessInput(view);
    BlockCopies blocks;
    const FragmentOutcome copied = CopyBlocks(text, scrap, blocks);
    if (copied != FragmentOutcome::Done) return copied;
    const std::optional<FragmentHeader> header = FragmentReadHeader(blocks.Scrap.Span());
    const std::optional<FragmentShape> shape =
        header ? FragmentCheck(*header, blocks.Scrap.Span(), blocks.Text.Span()) : std::nullopt;
    if (!shape) return FragmentOutcome::Refused;
    const DeleteOutcome deleted = DeleteSelection(engine, announce, undo);
    if (deleted != DeleteOutcome::Done) {
        return deleted == DeleteOutcome::Refused ? FragmentOutcome::Done : FragmentOutcome::Failed;
    }
    view.StateFlags.Clear(StateFlag::Consent);
    SelectionSetMode(engine, false);
    if (header->Lines == 0) return FragmentOutcome::Done;
    if (header->Legacy) return FragmentInsert(engine, blocks, *header, *shape, undo);
    return InsertChecked(engine, blocks, *header, *shape, undo);
}

bool ClipFragmentInsert(Engine& engine, HGLOBAL text, HGLOBAL scrap, Announce announce, WithUndo undo) {
    return ClipFragmentPaste(engine, text, scrap, announce, undo) == FragmentOutcome::Done;
}
