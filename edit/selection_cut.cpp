// Cutting the selection: its copy goes to the clipboard once the deletion has gone ahead.
#include <optional>

#include "base/scoped.h"
#include "core/upcalls.h"
#include "edit/clipboard.h"
#include "edit/delete_keys.h"
#include "edit/fragment/fragment_writer.h"
#include "edit/range_delete.h"
#include "edit/wait_cursor.h"

namespace {

enum class Cut : u8 {
    Done,
    Refused,
    Failed,
    Unclipped,  // the selection went, but the clipboard could not take it
};

// A picture standing alone at the caret goes to the clipboard first, and then by the deletion of its one character,
// which makes the picture's own undo record.
Cut PutAndDeletePicture(Engine& engine, ClipCopy copy, WithUndo undo) {
    const bool clipped = ClipboardPutAll(engine, std::move(copy));
    if (!TextDeleteChar(engine, undo, ObjectSide::AfterCaret)) return Cut::Failed;
    return clipped ? Cut::Done : Cut::Unclipped;
}

// With redraw held off: the copy, the deletion, and the copy to the clipboard. A refused deletion frees the copy.
Cut CopyAndDelete(Engine& engine, WithUndo undo) {
    const auto held = OverrideFlags(engine.View.StateFlags, StateFlag::Redraw, false);
    std::optional<ClipCopy> copy = SelectionCopy(engine, CopyWhat::Everything, EndRange::No);
    if (!copy) return Cut::Failed;
    if (!engine.View.StateFlags.Has(StateFlag::Selection) && engine.View.CurRunType == RunType::Picture) {
        return PutAndDeletePicture(engine, std::move(*copy), undo);
    }
    const DeleteOutcome deleted = TextDeleteCut(engine, copy->Fragment, undo);
    if (deleted != DeleteOutcome::Done) return deleted == DeleteOutcome::Refused ? Cut::Refused : Cut::Failed;
    // The text has gone; a clipboard that cannot take it loses it, which the caller hears of.
    return ClipboardPutAll(engine, std::move(*copy)) ? Cut::Done : Cut::Unclipped;
}

}  // namespace

bool SelectionCut(Engine& engine, WithUndo undo) {
    EngineView& view = engine.View;
    const bool picture = view.CurRunType == RunType::Picture;
    // Without a selection there is nothing to cut, and the clipboard keeps what it has.
    if (!view.StateFlags.Has(StateFlag::Selection) && !picture) return true;
    const auto cursor = WaitCursorUnlessInput(view);
    const Cut cut = CopyAndDelete(engine, undo);
    if (cut == Cut::Failed) return false;
    // A selection that went without reaching the clipboard is shown gone all the same.
    const bool clipped = cut != Cut::Unclipped;
    if (EngineGone(engine) || !view.StateFlags.Has(StateFlag::Redraw)) return clipped;
    ViewRepaint(engine, Erase::No);
    ViewSyncVScroll(engine);
    StatusShowPosition(engine);
    return clipped;
}
