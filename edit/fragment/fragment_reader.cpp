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
bool CopyBlock(HGLOBAL block, HostVector<T>& copy) {
    const GlobalView<const T> view(block);
    return view && copy.Append(view.Span());
}

std::optional<BlockCopies> CopyBlocks(HGLOBAL text, HGLOBAL scrap) {
    BlockCopies copies;
    if (!CopyBlock(scrap, copies.Scrap) || !CopyBlock(text, copies.Text)) return std::nullopt;
    return copies;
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

bool InsertChecked(Engine& engine, const BlockCopies& blocks, const FragmentHeader& header, const FragmentShape& shape,
                   WithUndo undo) {
    EngineView& view = engine.View;
    if (!FragmentFitsCaretLine(engine, shape)) {
        MessageBeep(MB_OK);
        return false;
    }
    const PasteStart start = PasteStartOf(view);
    DocSetModified(engine, true);
    if (EngineGone(engine)) return true;
    const std::optional<FragmentMaps> maps = FragmentMaps::Make(engine, header, blocks.Scrap.Span());
    if (!maps) return false;
    if (EngineGone(engine)) return true;
    FragmentSource source{header, *maps, ByteReader(blocks.Scrap.Span()), FragmentText(blocks.Text.Span())};
    source.Scrap.Seek(header.LinesAt);
    const bool placed = FragmentPlaceLines(engine, source, shape, start);
    if (EngineGone(engine)) return true;
    PasteRestoreCaret(view, start);
    return placed && FinishPaste(engine, undo);
}

}  // namespace

bool ClipFragmentInsert(Engine& engine, HGLOBAL text, HGLOBAL scrap, Announce announce, WithUndo undo) {
    EngineView& view = engine.View;
    if (CaretLineLocked(engine)) return true;
    const auto cursor = WaitCursorUnlessInput(view);
    const std::optional<BlockCopies> blocks = CopyBlocks(text, scrap);
    if (!blocks) return false;
    const std::optional<FragmentHeader> header = FragmentReadHeader(blocks->Scrap.Span());
    if (!header) return false;
    const std::optional<FragmentShape> shape = FragmentCheck(*header, blocks->Scrap.Span(), blocks->Text.Span());
    if (!shape) return false;
    const DeleteOutcome deleted = DeleteSelection(engine, announce, undo);
    if (deleted != DeleteOutcome::Done) return deleted == DeleteOutcome::Refused;
    view.StateFlags.Clear(StateFlag::Consent);
    SelectionSetMode(engine, false);
    if (header->Lines == 0) return true;
    return InsertChecked(engine, *blocks, *header, *shape, undo);
}
