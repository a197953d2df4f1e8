// Counting and reading the document's lines, and selecting from the caret.
#include "core/upcalls.h"
#include "edit/selection.h"
#include "include/engine/text_messages.h"
#include "view/dispatch.h"
#include "view/document_text.h"

namespace {

LRESULT OnGetLineLength(Engine& engine, const MessageArgs& args) {
    return LineLengthAt(engine, static_cast<u32>(args.LParam));
}

LRESULT OnSelectFromCaret(Engine& engine, const MessageArgs& args) {
    const bool selected =
        SelectionExtendTo(engine, static_cast<i16>(LOWORD(args.WParam)), static_cast<i32>(args.LParam));
    CaretUpdate(engine);
    StatusShowPosition(engine);
    return selected;
}

LRESULT OnSelectWord(Engine& engine, const MessageArgs&) {
    return SelectWordAtCaret(engine);
}

LRESULT OnGetSelExtent(Engine& engine, const MessageArgs& args) {
    const std::optional<SelExtent> extent = SelectionGetRange(engine.View, engine.Selection);
    if (!extent) return 0;
    args.Reply = {extent->Column, extent->Lines};
    return reinterpret_cast<LRESULT>(&args.Reply);
}

LRESULT OnGetSelStart(Engine& engine, const MessageArgs& args) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return 0;
    args.Reply = {engine.Selection.AnchorColumn, engine.Selection.AnchorLine};
    return reinterpret_cast<LRESULT>(&args.Reply);
}

constexpr MessageRow kTextRows[] = {
    {WLM_GETLINECOUNT, Gate::None, AnswerViewField<&EngineView::LineCount>},
    {WLM_GETLINELENGTH, Gate::None, OnGetLineLength},
    {WLM_SELECTFROMCARET, Gate::Unlocked, OnSelectFromCaret},
    {WLM_SELECTWORD, Gate::Unlocked, OnSelectWord},
    {WLM_GETSELEXTENT, Gate::None, OnGetSelExtent},
    {WLM_GETSELSTART, Gate::Own, OnGetSelStart},
};

}  // namespace

MessageFamily TextMessages() {
    return kTextRows;
}
