// Inserting a file at the caret.
#include "base/user.h"
#include "core/engine/doc_modified.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "formats/commands/command_entry.h"
#include "formats/commands/doc_commands.h"
#include "formats/commands/doc_formats.h"
#include "include/engine_notifications.h"

namespace {

// What came in before a failure stays.
bool InsertFailed(Engine& engine, ReadResult result, WaitCursor& wait) {
    // The mark comes before the first check that the engine is still there, so a half-read
    // insertion counts as a change even if the parent closes the window on hearing of the error.
    if (result.Partial) DocSetModified(engine, true);
    if (EngineGone(engine)) return false;
    wait.End();
    NotifyReadError(engine, result.Code);
    if (!EngineGone(engine)) ViewCaretToStart(engine, TakeFormat::Yes);
    return false;
}

// The insertion is one change, which the parent hears of once at its end: what the reader does to the document on the
// way tells it nothing.
ReadResult ReadQuietly(Engine& engine, DocReader reader, const DocCommand& command) {
    // The flag is raised by hand for the read and then put back, so a document that was unmodified
    // goes into DocSetModified below as unmodified.
    Flags<StateFlag>& state = engine.View.StateFlags;
    const bool modified = state.Has(StateFlag::Modified);
    state.Set(StateFlag::Modified);
    const ReadResult result = reader(engine, command);
    if (!EngineGone(engine)) engine.View.StateFlags.Set(StateFlag::Modified, modified);
    return result;
}

// A layout failure does not undo the insertion: the parent gets WLN_FAILED, yet the caret is still
// placed and the document still marked modified, and only the answer turns false.
bool InsertFile(Engine& engine, DocReader reader, const DocCommand& command, WaitCursor& wait) {
    const ReadResult result = ReadQuietly(engine, reader, command);
    if (EngineGone(engine)) return false;
    if (!result.Ok()) return InsertFailed(engine, result, wait);
    const bool laidOut = LayoutAfterRead(engine);
    if (!laidOut) {
        wait.End();
        NotifyParent(engine, WLN_FAILED);
    }
    if (EngineGone(engine)) return false;
    CaretAfterRead(engine);
    if (EngineGone(engine)) return false;
    DocSetModified(engine, true);
    return laidOut;
}

}  // namespace

LRESULT DocInsertCmd(Engine& engine, const DocCommand& command) {
    const DocReader reader = DocInsertReader(command.Message);
    if (!reader || !DocCommandEnter(engine) || !engine.View.IsReady()) return 0;
    auto wait = ShowWaitCursor();
    // Redraw is switched back on only if it was on before, so a caller that had turned it off
    // keeps it off.
    const bool redraw = engine.View.StateFlags.Has(StateFlag::Redraw);
    if (redraw) ViewSetRedraw(engine, false);
    const bool inserted = InsertFile(engine, reader, command, wait);
    if (EngineGone(engine)) return 0;
    if (redraw) ViewSetRedraw(engine, true);
    if (EngineGone(engine)) return 0;
    // This runs after a failed insertion too, since part of the file may have stayed in the
    // document.
    RepaintPreview(engine.View);
    return inserted;
}
