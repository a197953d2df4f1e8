// The selection into memory blocks and blocks back into the document, without the clipboard; and what the clipboard
// was last given.
#include "edit/clipboard.h"

#include "core/upcalls.h"
#include "edit/fragment/fragment_writer.h"
#include "edit/paste.h"
#include "formats/rtf/bridge/rtf_export.h"
#include "include/engine/document_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine_notifications.h"
#include "view/dispatch.h"

namespace {

// A null lParam gives a null pair, so each handler tests the result before using it.
HandlePair* PairAt(const MessageArgs& args) {
    return reinterpret_cast<HandlePair*>(args.LParam);
}

bool HasSelection(const EngineView& view) {
    return view.StateFlags.Has(StateFlag::Selection);
}

// The answer 0 is also given when nothing is selected or the argument is null; the notification
// tells a real failure apart.
LRESULT Failed(Engine& engine) {
    NotifyParent(engine, WLN_FAILED);
    return 0;
}

// A missing selection is answered with 0 and no notification, unlike in the two handlers below.
// The caller's handle is written only on success.
LRESULT OnCopySelection(Engine& engine, const MessageArgs& args) {
    auto* out = reinterpret_cast<HGLOBAL*>(args.LParam);
    if (!out || !HasSelection(engine.View)) return 0;
    std::optional<ClipCopy> copy = SelectionCopy(engine, CopyWhat::Text, EndRange::Yes);
    if (!copy) return Failed(engine);
    *out = copy->Fragment.Text.Release();
    return 1;
}

// The caller owns both blocks afterwards.
LRESULT ViewGetSelectionHandles(Engine& engine, const MessageArgs& args) {
    const EngineView& view = engine.View;
    HandlePair* pair = PairAt(args);
    if (!pair) return 0;
    // A picture at the caret counts as a selection here, so the parent hears of none only if both
    // are missing.
    if (!HasSelection(view) && view.CurRunType != RunType::Picture) {
        NotifyParent(engine, WLN_NOSELECTION);
        return 0;
    }
    std::optional<ClipCopy> copy = SelectionCopy(engine, CopyWhat::Fragment, EndRange::Yes);
    if (!copy) return Failed(engine);
    // Written only once the copy has succeeded, so after a failure the caller's pair is as it was.
    // Release takes each block out of the copy, which would otherwise still own it.
    pair->Text = copy->Fragment.Text.Release();
    pair->Scrap = copy->Fragment.Scrap.Release();
    StatusShowPosition(engine);
    // The answer is the address of the pair itself, which is not 0 at this point.
    return args.LParam;
}

// The caller owns the block. A picture at the caret alone is no selection here.
LRESULT ViewSelectionToRtf(Engine& engine, const MessageArgs&) {
    if (!HasSelection(engine.View)) {
        NotifyParent(engine, WLN_NOSELECTION);
        return 0;
    }
    const HGLOBAL rtf = RtfExportToMemory(engine);
    if (!rtf) return Failed(engine);
    StatusShowPosition(engine);
    return reinterpret_cast<LRESULT>(rtf);
}

// The caller keeps both blocks.
LRESULT OnPasteHandles(Engine& engine, const MessageArgs& args) {
    const HandlePair* pair = PairAt(args);
    if (!pair) return 0;
    // Any wParam other than 0 asks for undo: 0 pastes without it, 1 or 2 with it.
    const WithUndo undo = args.WParam ? WithUndo::Yes : WithUndo::No;
    return PasteFromHandles(engine, pair->Text, pair->Scrap, undo);
}

LRESULT OnGetClipHandles(Engine&, const MessageArgs& args) {
    if (HandlePair* pair = PairAt(args)) {
        // The handles are copied without a Release, so the cache goes on holding the same blocks
        // and the caller does not become their owner. A null pair is left alone and answered with
        // 0, its own value.
        const ClipboardCache& cache = ClipboardCached();
        pair->Text = cache.Text;
        pair->Scrap = cache.Fragment;
    }
    return args.LParam;
}

constexpr MessageRow kClipboardRows[] = {
    {WLM_COPYSELECTION, Gate::Common, OnCopySelection},  // the text alone, with no scrap
    {WLM_GETSELHANDLES, Gate::Common, ViewGetSelectionHandles},
    {WLM_GETRTF, Gate::Common, ViewSelectionToRtf},
    {WLM_PASTEHANDLES, Gate::None, OnPasteHandles},
    {WLM_GETCLIPHANDLES, Gate::None, OnGetClipHandles},
};

}  // namespace

MessageFamily ClipboardMessages() {
    return kClipboardRows;
}
