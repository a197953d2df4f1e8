// Replacing the document by a file.
#include <utility>

#include "base/user.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/view_report.h"
#include "formats/commands/command_entry.h"
#include "formats/commands/doc_commands.h"
#include "formats/commands/doc_formats.h"
#include "include/control_ids.h"
#include "include/engine/document_messages.h"
#include "include/engine_notifications.h"

namespace {

// The new document starts at the left edge. The parent hears of the old offset.
bool ResetHScroll(Engine& engine) {
    return NotifyHScrolled(engine, std::exchange(engine.View.HScrollOffset, 0));
}

// A reader that stopped half-way leaves no part of the file behind. Redraw is left off, as the read had it, so that
// the end of the command shows the new document.
void DiscardPartRead(Engine& engine, WaitCursor& wait) {
    if (!DocRenew(engine, wait)) return;
    engine.View.StateFlags.Clear(StateFlag::Redraw);
    engine.View.StateFlags.Set(StateFlag::NotifyHeld);
}

bool ReadFailed(Engine& engine, ReadResult result, WaitCursor& wait) {
    if (result.Partial) DiscardPartRead(engine, wait);
    if (EngineGone(engine)) return false;
    wait.End();
    NotifyReadError(engine, result.Code);
    if (!EngineGone(engine) && engine.View.IsReady()) ViewCaretToStart(engine, TakeFormat::Yes);
    return false;
}

// A document that could not be laid out is given up for an empty one. The parent hears of the layout even when no
// empty document could be had either.
bool LayoutFailed(Engine& engine, WaitCursor& wait) {
    if (!DocRenew(engine, wait) && EngineGone(engine)) return false;
    wait.End();
    NotifyParent(engine, WLN_FAILED);
    return false;
}

// How the document that the reader fills comes to be, and what the view does meanwhile.
struct LoadKind {
    bool KeepDocument = false;  // a pane takes its part into the document it has
    bool Quiet = false;         // a part read while redraw is off leaves the view alone
};

// A header or footer pane is given its part by its window, which has the pane's redraw as it wants it.
LoadKind LoadKindOf(Engine& engine, const DocCommand& command) {
    if (command.Message != WLM_LOADPART) return {};
    const int id = GetDlgCtrlID(engine.Window);
    return {.KeepDocument = id == IDC_HEADERPANE || id == IDC_FOOTERPANE,
            .Quiet = !engine.View.StateFlags.Has(StateFlag::Redraw)};
}

// Into the empty document, with redraw off while the reader works.
bool ReadFresh(Engine& engine, DocReader reader, const DocCommand& command, WaitCursor& wait, LoadKind kind) {
    if (!kind.Quiet) {
        ViewRepaint(engine, Erase::Yes);
        ViewSyncVScroll(engine);
        ViewSetRedraw(engine, false);
    }
    // What the reader puts in is the file, not a change of the user's, so the parent is not told of it as one.
    engine.View.StateFlags.Set(StateFlag::Modified);
    const ReadResult result = reader(engine, command);
    if (EngineGone(engine)) return false;
    if (!result.Ok()) return ReadFailed(engine, result, wait);
    const bool laidOut = LayoutAfterRead(engine) || LayoutFailed(engine, wait);
    if (EngineGone(engine) || !engine.View.IsReady()) return false;
    CaretAfterRead(engine);
    return laidOut;
}

// Whatever the load leaves, the file or an empty document, holds no change of the user's.
void LeaveUnmodified(Engine& engine) {
    if (engine.View.IsReady()) {
        DocMarkUnmodified(engine);
    } else {
        engine.View.StateFlags.Clear(StateFlag::Modified);
    }
}

// Redraw comes back on however the load ended. A window left without a document has no lines to bring in step with
// the view, so only the flags that switching it off set are given back.
void RedrawOn(Engine& engine) {
    EngineView& view = engine.View;
    if (view.IsReady()) {
        ViewSetRedraw(engine, true);
    } else {
        view.StateFlags.Set(StateFlag::Redraw);
        view.StateFlags.Clear(StateFlag::NotifyHeld);
    }
}

}  // namespace

// The document is emptied before the file is opened, so a load that fails leaves an empty document. A pane keeps
// its document for the part its window gives it.
LRESULT DocLoadCmd(Engine& engine, const DocCommand& command) {
    const DocReader reader = DocLoadReader(command.Message);
    if (!reader || !DocCommandEnter(engine)) return 0;
    auto wait = ShowWaitCursor();
    const LoadKind kind = LoadKindOf(engine, command);
    if (!ResetHScroll(engine)) return 0;
    const bool redraw = engine.View.StateFlags.Has(StateFlag::Redraw);
    const bool ready = kind.KeepDocument ? engine.View.IsReady() : DocRenew(engine, wait);
    if (EngineGone(engine)) return 0;
    if (command.Message == WLM_LOADPART) engine.View.StateFlags.Set(StateFlag::Redraw, redraw);
    const bool loaded = ready && ReadFresh(engine, reader, command, wait, kind);
    if (EngineGone(engine)) return 0;
    LeaveUnmodified(engine);
    if (!kind.Quiet) RedrawOn(engine);
    if (EngineGone(engine)) return 0;
    NotifyParent(engine, WLN_TABWIDTHCHANGED);
    if (EngineGone(engine)) return 0;
    RepaintPreview(engine.View);
    return loaded;
}
