#include "edit/paste.h"

#include <algorithm>
#include <string_view>

#include "base/global_memory.h"
#include "base/user.h"
#include "core/engine/selection_mode.h"
#include "core/units.h"
#include "core/upcalls.h"
#include "edit/clipboard.h"
#include "edit/fragment/fragment_reader.h"
#include "edit/picture_insert.h"
#include "edit/text_insert.h"
#include "edit/wait_cursor.h"
#include "include/engine_notifications.h"

namespace {

enum class Pasted : u8 {
    Done,
    Failed,     // the insertion failed part of the way, and the document may be partly changed
    NotPasted,  // nothing could be pasted and nothing changed
};

// Whether the document may take a paste now; the clipboard paste also leaves a read-only view alone.
enum class ReadOnlyCounts : bool { No, Yes };

bool MayPaste(const EngineView& view, ReadOnlyCounts readOnly) {
    if (!view.IsReady() || view.StateFlags.Has(StateFlag::Locked)) return false;
    if (view.OptionFlags.Has(OptionFlag::EditPending)) return false;
    return readOnly == ReadOnlyCounts::No || !view.OptionFlags.Has(OptionFlag::ReadOnly);
}

Pasted Outcome(bool done) {
    return done ? Pasted::Done : Pasted::Failed;
}

// A fragment that does not hold together is refused before anything changes, and the document stays as it was.
Pasted PasteFragment(Engine& engine, HGLOBAL text, HGLOBAL scrap, WithUndo undo) {
    switch (ClipFragmentPaste(engine, text, scrap, Announce::Yes, undo)) {
    case FragmentOutcome::Done: return Pasted::Done;
    case FragmentOutcome::Refused: return Pasted::NotPasted;
    case FragmentOutcome::Failed: break;
    }
    return Pasted::Failed;
}

// The text goes in up to its NUL, or to the block's end when it has none.
Pasted PasteText(Engine& engine, HGLOBAL block, WithUndo undo) {
    const GlobalView<const wchar_t> text(block);
    if (!text) return Pasted::NotPasted;
    const std::span<const wchar_t> characters = text.Span();
    const auto end = std::ranges::find(characters, L'\0');
    const std::wstring_view string(characters.data(), static_cast<size_t>(end - characters.begin()));
    const InsertOptions options{.WrapWidth = UnscaleByFactorX(engine.Device().Scale(), engine.View.TextWidthPx),
                                .IndentToCaret = false,
                                .WrapAlways = false,
                                .Undo = undo};
    return Outcome(TextInsertString(engine, string, options));
}

// A picture goes in as a copy, since the clipboard keeps its own, stretched to its natural size with the caret in
// front of it: a DIB before a bitmap, and either before a metafile picture.
bool InsertPicture(Engine& engine, const ClipboardContents& contents) {
    constexpr PictPlacement kPasted{.AdvanceCaret = false, .Scale = PictScale::Stretch};
    if (contents.Dib) {
        UniqueGlobal copy = GlobalDuplicate(contents.Dib);
        return copy && PictInsertPackedDib(engine, std::move(copy), kPasted);
    }
    if (contents.Bitmap) return PictInsertHBitmap(engine, contents.Bitmap, kPasted);
    return PictInsertMetafileScaled(engine, contents.MetaPict, false);
}

// A picture that could not be read is refused with the document as it was, which stays fit to edit; only one that
// went in before its line's layout failed leaves the document changed. The handle lists tell which.
Pasted PastePicture(Engine& engine, const ClipboardContents& contents) {
    const size_t held = engine.Doc.Dibs.size() + engine.Doc.Metafiles.size();
    if (InsertPicture(engine, contents)) return Pasted::Done;
    if (EngineGone(engine)) return Pasted::NotPasted;
    return engine.Doc.Dibs.size() + engine.Doc.Metafiles.size() > held ? Pasted::Failed : Pasted::NotPasted;
}

// The first format that the clipboard holds decides.
Pasted PasteContents(Engine& engine, const ClipboardContents& contents) {
    if (contents.Fragment) return PasteFragment(engine, contents.Text, contents.Fragment, WithUndo::Yes);
    if (contents.Text) return PasteText(engine, contents.Text, WithUndo::Yes);
    if (contents.Dib || contents.Bitmap || contents.MetaPict) return PastePicture(engine, contents);
    MessageBeep(0);
    return Pasted::Done;
}

// An insertion that failed part of the way leaves a document that is not to be edited further.
bool Failure(Engine& engine, Pasted pasted) {
    EngineView& view = engine.View;
    if (pasted == Pasted::Failed) {
        view.StateFlags.Clear({StateFlag::Ready, StateFlag::Consent});
        SelectionSetMode(engine, false);
    }
    NotifyParent(engine, WLN_FAILED);
    if (pasted == Pasted::Failed && !EngineGone(engine)) ViewRepaint(engine, Erase::Yes);
    return false;
}

}  // namespace

// A clipboard that another window holds open pastes nothing, which the parent hears as a failure.
bool ClipboardPaste(Engine& engine) {
    const auto cursor = WaitCursorUnlessInput(engine.View);
    if (!MayPaste(engine.View, ReadOnlyCounts::Yes)) return true;
    Pasted pasted = Pasted::NotPasted;
    if (OpenedClipboard open = HoldClipboard(engine.Window)) pasted = PasteContents(engine, ClipboardGetAll());
    if (pasted != Pasted::Done) return Failure(engine, pasted);
    if (!EngineGone(engine)) StatusShowPosition(engine);
    return true;
}

// A document that may not be changed now pastes nothing and says so.
bool PasteFromHandles(Engine& engine, HGLOBAL text, HGLOBAL scrap, WithUndo undo) {
    if (!MayPaste(engine.View, ReadOnlyCounts::No)) return false;
    Pasted pasted = Pasted::Done;
    if (scrap) {
        pasted = PasteFragment(engine, text, scrap, undo);
    } else if (text) {
        pasted = PasteText(engine, text, undo);
    }
    return pasted == Pasted::Done || Failure(engine, pasted);
}
