// Where the caret is, moving it, and the flags of the caret line: page breaks, protection and screen-only lines.
#include <algorithm>

#include "core/document/record_ref.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/typing.h"
#include "edit/view_commands.h"
#include "include/engine/caret_messages.h"
#include "view/dispatch.h"
#include "view/page_break.h"

namespace {

LRESULT OnGetCaretPos(Engine& engine, const MessageArgs& args) {
    args.Reply = {engine.View.CaretColumn, engine.View.CaretLine};
    return reinterpret_cast<LRESULT>(&args.Reply);
}

LRESULT OnGetPagePos(Engine& engine, const MessageArgs&) {
    return MAKELONG(engine.View.CaretPage, engine.View.PageCount);
}

template <DocEdge Edge>
LRESULT OnGotoEdge(Engine& engine, const MessageArgs&) {
    ViewCaretToDocEdge(engine, Edge);
    return 0;
}

LRESULT OnSetCaretPos(Engine& engine, const MessageArgs& args) {
    return ViewCaretToLineCol(engine, LOWORD(args.WParam), static_cast<u32>(args.LParam));
}

// The window asks itself, so that a pane or a caller that moved the caret meanwhile is taken as it stands.
LRESULT OnMoveCaretBy(Engine& engine, const MessageArgs& args) {
    const auto* caret = reinterpret_cast<const ReplyCell*>(SendMessageW(engine.Window, WLM_GETCARETPOS, 0, 0));
    if (!caret) return 0;
    const WPARAM column = caret->First + args.WParam;
    const LPARAM line = static_cast<LPARAM>(caret->Second) + args.LParam;
    SendMessageW(engine.Window, WLM_SETCARETPOS, column, line);
    return 0;
}

// The caret goes a line down, so that the next toggle acts on the line that follows.
LRESULT OnTogglePageBreak(Engine& engine, const MessageArgs&) {
    const bool breaks = LineTogglePageBreak(engine);
    if (!EngineGone(engine)) SendMessageW(engine.Window, WLM_MOVECARETBY, 0, 1);
    return breaks;
}

LRESULT OnBreakAtLineEnd(Engine& engine, const MessageArgs&) {
    CaretToLineEnd(engine, Extend::No);
    return TextInsertBreak(engine, {.Redraw = Repaint::Yes});
}

LRESULT OnGetCaretX(Engine& engine, const MessageArgs&) {
    return ViewCaretColumnUnits(engine);
}

LRESULT OnSetParaEditable(Engine& engine, const MessageArgs& args) {
    return ViewSetParaEditable(engine, args.WParam != 0);
}

LRESULT OnSetParaScreenOnly(Engine& engine, const MessageArgs& args) {
    return ViewSetParaFlag2000(engine, args.WParam != 0);
}

// The single-line flag messages read or change one bit of the caret line, and neither repaint nor mark the document
// modified.
struct LineFlagRow {
    UINT Message;
    LineFlag Flag;
    bool Inverted;  // the message speaks of the bit's absence: "editable" is "not protected"
};

constexpr LineFlagRow kLineFlagGetters[] = {
    {WLM_ISPAGEBREAK, LineFlag::ManualPageBreak, false},  {WLM_ISLINEEDITABLE, LineFlag::Protected, true},
    {WLM_GETLINESCREENONLY, LineFlag::ScreenOnly, false}, {WLM_GETLINEENDFLAG, LineFlag::ParagraphEnd, false},
    {WLM_GETLINEBREAKFLAG, LineFlag::Wrapped, false},
};

constexpr LineFlagRow kLineFlagSetters[] = {
    {WLM_SETLINEEDITABLE, LineFlag::Protected, true},
    {WLM_SETLINESCREENONLY, LineFlag::ScreenOnly, false},
};

LRESULT OnGetLineFlag(Engine& engine, const MessageArgs& args) {
    const LineFlagRow& row = *std::ranges::find(kLineFlagGetters, args.Message, &LineFlagRow::Message);
    const LineRef line = CaretLineOf(engine);
    return line && line->Has(row.Flag) != row.Inverted;
}

LRESULT OnSetLineFlag(Engine& engine, const MessageArgs& args) {
    const LineFlagRow& row = *std::ranges::find(kLineFlagSetters, args.Message, &LineFlagRow::Message);
    {
        LineRef line = CaretLineOf(engine);
        if (!line) return 0;
        line->Set(row.Flag, (args.WParam != 0) != row.Inverted);
    }
    // A screen-only line takes no room on paper.
    if (row.Flag == LineFlag::ScreenOnly) ViewMarkRepaginateAtCaret(engine);
    return 0;
}

constexpr MessageRow kCaretRows[] = {
    {WLM_GETCARETPOS, Gate::None, OnGetCaretPos},
    {WLM_GETPAGEPOS, Gate::None, OnGetPagePos},
    {WLM_GOTODOCSTART, Gate::None, OnGotoEdge<DocEdge::Start>},
    {WLM_GOTODOCEND, Gate::None, OnGotoEdge<DocEdge::End>},
    {WLM_SETCARETPOS, Gate::None, OnSetCaretPos},
    {WLM_MOVECARETBY, Gate::None, OnMoveCaretBy},
    {WLM_TOGGLEPAGEBREAK, Gate::Common, OnTogglePageBreak},
    {WLM_BREAKATLINEEND, Gate::None, OnBreakAtLineEnd},
    {WLM_GETCARETX, Gate::None, OnGetCaretX},
    {WLM_SETPARAEDITABLE, Gate::None, OnSetParaEditable},
    {WLM_SETPARASCREENONLY, Gate::None, OnSetParaScreenOnly},
    {WLM_ISPAGEBREAK, Gate::Common, OnGetLineFlag},
    {WLM_ISLINEEDITABLE, Gate::None, OnGetLineFlag},
    {WLM_GETLINESCREENONLY, Gate::None, OnGetLineFlag},
    {WLM_GETLINEENDFLAG, Gate::None, OnGetLineFlag},
    {WLM_GETLINEBREAKFLAG, Gate::None, OnGetLineFlag},
    {WLM_SETLINEEDITABLE, Gate::None, OnSetLineFlag},
    {WLM_SETLINESCREENONLY, Gate::None, OnSetLineFlag},
};

}  // namespace

MessageFamily CaretMessages() {
    return kCaretRows;
}
