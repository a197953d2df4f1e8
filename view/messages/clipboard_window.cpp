// The standard messages of the clipboard: cut, copy, paste and clear, rendering for the clipboard as its owner, and
// the owner-display data drawn for clipboard viewers by the companion.
#include "base/gdi.h"
#include "core/upcalls.h"
#include "edit/clipboard.h"
#include "edit/delete_keys.h"
#include "edit/paste.h"
#include "edit/range_delete.h"
#include "include/engine/view_messages.h"
#include "include/engine_notifications.h"
#include "view/clip_view.h"
#include "view/dispatch.h"

namespace {

// What cut, copy and clear act on: a selection, or else a picture that the caret stands on.
enum class Target : u8 { Nothing, Selection, Picture };

Target TargetOf(const EngineView& view) {
    if (view.StateFlags.Has(StateFlag::Selection)) return Target::Selection;
    return view.CurRunType == RunType::Picture ? Target::Picture : Target::Nothing;
}

// The standard messages have no gate of their own: cut, copy and clear test the editing gate themselves.
bool MayEdit(const EngineView& view) {
    return GatePasses(Gate::Common, view);
}

LRESULT Report(Engine& engine, bool done) {
    if (!done) NotifyParent(engine, WLN_FAILED);
    return 0;
}

LRESULT NoSelection(Engine& engine) {
    NotifyParent(engine, WLN_NOSELECTION);
    return 0;
}

// A read-only view keeps its text, so it cuts nothing.
LRESULT OnCut(Engine& engine, const MessageArgs&) {
    if (!MayEdit(engine.View) || engine.View.OptionFlags.Has(OptionFlag::ReadOnly)) return 0;
    if (TargetOf(engine.View) == Target::Nothing) return NoSelection(engine);
    return Report(engine, SelectionCut(engine, WithUndo::Yes));
}

LRESULT OnCopy(Engine& engine, const MessageArgs&) {
    if (!MayEdit(engine.View)) return 0;
    if (TargetOf(engine.View) == Target::Nothing) return NoSelection(engine);
    if (!ClipboardCopySelection(engine)) return Report(engine, false);
    if (!EngineGone(engine)) StatusShowPosition(engine);
    return 0;
}

LRESULT OnPaste(Engine& engine, const MessageArgs&) {
    static_cast<void>(ClipboardPaste(engine));
    return 0;
}

// A deletion that failed part of the way leaves a document that is not to be edited further.
LRESULT OnClear(Engine& engine, const MessageArgs&) {
    EngineView& view = engine.View;
    if (!MayEdit(view) || view.OptionFlags.Has(OptionFlag::ReadOnly)) return 0;
    switch (TargetOf(view)) {
    case Target::Nothing: return NoSelection(engine);
    case Target::Picture: return Report(engine, TextDeleteChar(engine, WithUndo::Yes, ObjectSide::AfterCaret));
    case Target::Selection: break;
    }
    if (TextDeleteRange(engine, Announce::Yes, WithUndo::Yes) != DeleteOutcome::Failed) return 0;
    view.StateFlags.Clear(StateFlag::Ready);
    NotifyParent(engine, WLN_FAILED);
    if (!EngineGone(engine)) ViewRepaint(engine, Erase::Yes);
    return 0;
}

LRESULT OnRenderFormat(Engine&, const MessageArgs& args) {
    ClipboardRenderFormat(static_cast<UINT>(args.WParam));
    return 0;
}

LRESULT OnRenderAllFormats(Engine& engine, const MessageArgs&) {
    static_cast<void>(ClipboardRenderAll(engine));
    return 0;
}

LRESULT OnDestroyClipboard(Engine& engine, const MessageArgs&) {
    ClipboardForget(engine);
    return 0;
}

HGLOBAL BlockOf(const MessageArgs& args) {
    return reinterpret_cast<HGLOBAL>(args.LParam);
}

// The viewer that asks is the one whose scroll bars the companion's scrolling moves.
HWND RememberViewer(Engine& engine, const MessageArgs& args) {
    return engine.View.ClipViewer = reinterpret_cast<HWND>(args.WParam);
}

LRESULT OnPaintClipboard(Engine& engine, const MessageArgs& args) {
    RememberViewer(engine, args);
    ClipViewPaint(engine, BlockOf(args));
    return 0;
}

LRESULT OnSizeClipboard(Engine& engine, const MessageArgs& args) {
    RememberViewer(engine, args);
    ClipViewSize(engine, BlockOf(args));
    return 0;
}

// The companion scrolls in the viewer's DC, which it is lent meanwhile, so that it draws there and takes no focus.
LRESULT OnScrollClipboard(Engine& engine, const MessageArgs& args) {
    const HWND viewer = RememberViewer(engine, args);
    const HWND companion = engine.View.ClipViewWindow;
    if (!companion) return 0;
    const UINT scroll = args.Message == WM_VSCROLLCLIPBOARD ? WM_VSCROLL : WM_HSCROLL;
    const WindowDC dc = ClientDC(viewer);
    SendMessageW(companion, WLM_SETPAINTDC, reinterpret_cast<WPARAM>(dc.Get()), 0);
    SendMessageW(companion, scroll, static_cast<WPARAM>(args.LParam), 0);
    SendMessageW(companion, WLM_SETPAINTDC, 0, 0);
    return 0;
}

constexpr MessageRow kClipboardWindowRows[] = {
    {WM_CUT, Gate::Own, OnCut},
    {WM_COPY, Gate::Own, OnCopy},
    {WM_PASTE, Gate::Own, OnPaste},
    {WM_CLEAR, Gate::Own, OnClear},
    // The clipboard asks for its data, or lets it go, whether or not the document could be set up.
    {WM_RENDERFORMAT, Gate::None, OnRenderFormat, 0, Needs::Instance},
    {WM_RENDERALLFORMATS, Gate::None, OnRenderAllFormats, 0, Needs::Instance},
    {WM_DESTROYCLIPBOARD, Gate::None, OnDestroyClipboard, 0, Needs::Instance},
    {WM_PAINTCLIPBOARD, Gate::None, OnPaintClipboard},
    {WM_SIZECLIPBOARD, Gate::None, OnSizeClipboard},
    {WM_VSCROLLCLIPBOARD, Gate::None, OnScrollClipboard},
    {WM_HSCROLLCLIPBOARD, Gate::None, OnScrollClipboard},
};

}  // namespace

MessageFamily ClipboardWindowMessages() {
    return kClipboardWindowRows;
}
