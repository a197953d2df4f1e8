// Counting, reading and changing the document's lines, inserting text, and selecting.
#include <cwchar>

#include "core/document/record_ref.h"
#include "core/engine/selection_mode.h"
#include "core/upcalls.h"
#include "edit/find.h"
#include "edit/selection.h"
#include "edit/tab_insert.h"
#include "edit/view_commands.h"
#include "include/engine/text_messages.h"
#include "view/dispatch.h"
#include "view/doc_layout.h"
#include "view/document_text.h"

namespace {

// The name under which the engine's own fragments go to the clipboard.
constexpr wchar_t kFragmentFormat[] = L"Wordloom";

// LParam carries the pointer and WParam the room behind it, counted in wchar_t and not in bytes. A
// null pointer gives an empty span whatever WParam says, so the line readers pass the result on
// without a test of their own.
std::span<wchar_t> CallerBuffer(const MessageArgs& args) {
    auto* buffer = reinterpret_cast<wchar_t*>(args.LParam);
    return buffer ? std::span(buffer, args.WParam) : std::span<wchar_t>();
}

LRESULT OnGetLineText(Engine& engine, const MessageArgs& args) {
    return static_cast<LRESULT>(LineCopyTextFrom(engine, CallerBuffer(args), 0));
}

LRESULT OnGetLineTextFromCaret(Engine& engine, const MessageArgs& args) {
    return static_cast<LRESULT>(LineCopyTextFrom(engine, CallerBuffer(args), engine.View.CaretColumn));
}

LRESULT OnGetLineLength(Engine& engine, const MessageArgs& args) {
    return LineLengthAt(engine, static_cast<u32>(args.LParam));
}

LRESULT OnGetCaretChars(Engine& engine, const MessageArgs&) {
    return ViewGetCaretChars(engine);
}

// WParam is the length as it stands, so 0 means no characters here, while OnInsertString takes 0
// as a request to measure the text. Null text answers 0 before a span is built from it.
LRESULT OnOverwriteText(Engine& engine, const MessageArgs& args) {
    const auto* text = reinterpret_cast<const wchar_t*>(args.LParam);
    return text && LineOverwriteChars(engine, {text, args.WParam});
}

// A length given by the caller also lines the further lines up under the caret.
LRESULT OnInsertString(Engine& engine, const MessageArgs& args) {
    const auto* text = reinterpret_cast<const wchar_t*>(args.LParam);
    if (!text) return 0;
    // With 0 in WParam the text must end in a null character, which wcslen looks for. For
    // L"abcdef", WParam 3 inserts "abc" and passes true as the last argument; WParam 0 inserts all
    // six characters and passes false.
    const size_t length = args.WParam ? args.WParam : std::wcslen(text);
    return ViewInsertString(engine, {text, length}, args.WParam != 0);
}

LRESULT OnInsertTab(Engine& engine, const MessageArgs&) {
    // Selection mode ends before the tab goes in, and the repaint takes the highlight off the
    // screen.
    if (engine.View.StateFlags.Has(StateFlag::Selection)) {
        SelectionSetMode(engine, false);
        ViewRepaint(engine, Erase::No);
    }
    return TextInsertTab(engine, Interactive::No, WithUndo::No);
}

LRESULT OnMarkAllLines(Engine& engine, const MessageArgs& args) {
    DocMarkAllLines(engine, args.WParam ? LineEnds::Paragraphs : LineEnds::SoftWraps);
    return 0;
}

LRESULT OnReformatAll(Engine& engine, const MessageArgs&) {
    DocReformatAll(engine);
    return 0;
}

LRESULT OnSelectFromCaret(Engine& engine, const MessageArgs& args) {
    // The low word is signed, so 0xFFFF arrives as -1 and not as 65535; LParam gives a full 32-bit
    // value. The result waits in a local because caret and status are brought up to date first,
    // also when nothing was selected.
    const bool selected =
        SelectionExtendTo(engine, static_cast<i16>(LOWORD(args.WParam)), static_cast<i32>(args.LParam));
    CaretUpdate(engine);
    StatusShowPosition(engine);
    return selected;
}

// The search tests its own gate. An open preview shows the document, so its panel and page are drawn again.
LRESULT OnFindText(Engine& engine, const MessageArgs& args) {
    const bool found = FindText(engine, LOBYTE(args.WParam), reinterpret_cast<const wchar_t*>(args.LParam));
    const HWND preview = engine.View.PreviewWindow;
    // The search can end the engine, so that is asked before the window is touched. IsWindow also
    // turns away a null handle. The redraw does not depend on a match.
    if (!EngineGone(engine) && IsWindow(preview)) {
        RedrawWindow(preview, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    return found;
}

LRESULT OnSelectWord(Engine& engine, const MessageArgs&) {
    return SelectWordAtCaret(engine);
}

// Read-only without a caret selects nothing; the operation tests that.
LRESULT OnSelectAll(Engine& engine, const MessageArgs&) {
    return ViewSelectAll(engine);
}

// The answer is the address of args.Reply, columns first and lines second. With no range it is 0,
// so a caller has to test it before reading through it.
LRESULT OnGetSelExtent(Engine& engine, const MessageArgs& args) {
    const std::optional<SelExtent> extent = SelectionGetRange(engine.View, engine.Selection);
    if (!extent) return 0;
    args.Reply = {extent->Column, extent->Lines};
    return reinterpret_cast<LRESULT>(&args.Reply);
}

// Gives the anchor, the end that stays put while the selection is extended. After selecting
// backwards it therefore lies behind the other end.
LRESULT OnGetSelStart(Engine& engine, const MessageArgs& args) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return 0;
    args.Reply = {engine.Selection.AnchorColumn, engine.Selection.AnchorLine};
    return reinterpret_cast<LRESULT>(&args.Reply);
}

// Its row says Gate::Own, so the common gate is tested here. A picture at the caret can be copied
// without a selection.
LRESULT OnCanCopy(Engine& engine, const MessageArgs&) {
    const EngineView& view = engine.View;
    if (!GatePasses(Gate::Common, view)) return 0;
    return view.StateFlags.Has(StateFlag::Selection) || view.CurRunType == RunType::Picture;
}

// In the order in which a paste prefers them.
bool PastableFormatWaits() {
    // Registering the same name again gives the same id, so this can run on each query. An id of 0
    // means that registering failed, and the loop skips it. Windows also offers CF_TEXT when only
    // Unicode text was copied, so that needs no entry.
    const UINT formats[] = {RegisterClipboardFormatW(kFragmentFormat), CF_TEXT, CF_BITMAP, CF_DIB, CF_METAFILEPICT};
    for (const UINT format : formats) {
        if (format && IsClipboardFormatAvailable(format)) return true;
    }
    return false;
}

LRESULT OnCanPaste(Engine& engine, const MessageArgs&) {
    const EngineView& view = engine.View;
    if (!GatePasses(Gate::Common, view) || view.OptionFlags.Has(OptionFlag::ReadOnly)) return 0;
    return PastableFormatWaits();
}

// The handlers above are reached only through their rows, so a new one does nothing until it is
// listed here with its gate.
constexpr MessageRow kTextRows[] = {
    {WLM_GETLINECOUNT, Gate::None, AnswerViewField<&EngineView::LineCount>},
    {WLM_GETLINELENGTH, Gate::None, OnGetLineLength},
    {WLM_GETLINETEXT, Gate::Common, OnGetLineText},
    {WLM_GETLINETEXTFROMCARET, Gate::Common, OnGetLineTextFromCaret},
    {WLM_GETCARETCHARS, Gate::None, OnGetCaretChars},
    {WLM_OVERWRITETEXT, Gate::Common, OnOverwriteText},
    {WLM_INSERTSTRING, Gate::Common, OnInsertString},
    {WLM_INSERTTAB, Gate::None, OnInsertTab},
    {WLM_MARKALLLINES, Gate::Common, OnMarkAllLines},
    {WLM_REFORMATALL, Gate::Common, OnReformatAll},
    {WLM_FINDTEXT, Gate::Own, OnFindText},
    {WLM_SELECTFROMCARET, Gate::Unlocked, OnSelectFromCaret},
    {WLM_SELECTWORD, Gate::Unlocked, OnSelectWord},
    {WLM_SELECTALL, Gate::Own, OnSelectAll},
    {WLM_GETSELEXTENT, Gate::None, OnGetSelExtent},
    {WLM_GETSELSTART, Gate::Own, OnGetSelStart},
    {WLM_CANCOPY, Gate::Own, OnCanCopy},
    {WLM_CANPASTE, Gate::Own, OnCanPaste},
};

}  // namespace

MessageFamily TextMessages() {
    return kTextRows;
}
