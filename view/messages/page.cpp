// The unit, the margins and the text area in document units.
#include "base/user.h"
#include "core/engine/doc_modified.h"
#include "include/engine/page_messages.h"
#include "include/engine/view_messages.h"
#include "view/dispatch.h"
#include "view/page_units.h"

namespace {

u16 Word(WPARAM value) {
    return static_cast<u16>(value);
}

// Any other value would make lengths meaningless, and a unit of 0 would later divide by zero.
LRESULT OnSetUnits(Engine& engine, const MessageArgs& args) {
    if (!IsDocumentUnit(args.WParam) || args.WParam == engine.View.Unit) return 0;
    const auto wait = ShowWaitCursor();
    DocSetUnits(engine, Word(args.WParam));
    return 0;
}

LRESULT OnSetLeftMargin(Engine& engine, const MessageArgs& args) {
    ViewSetLeftMargin(engine, Word(args.WParam));
    return 0;
}

LRESULT OnSetTopMargin(Engine& engine, const MessageArgs& args) {
    ViewSetTopMargin(engine, Word(args.WParam));
    return 0;
}

LRESULT OnSetLeftTopMargins(Engine& engine, const MessageArgs& args) {
    ViewSetLeftMargin(engine, LOWORD(args.LParam));
    ViewSetTopMargin(engine, HIWORD(args.LParam));
    DocSetModified(engine, true);
    return 0;
}

LRESULT OnGetLeftTopMargins(Engine& engine, const MessageArgs&) {
    return MAKELONG(engine.View.LeftMargin, engine.View.TopMargin);
}

LRESULT OnGetTextArea(Engine& engine, const MessageArgs&) {
    return MAKELONG(engine.View.TextWidth, engine.View.TextHeight);
}

constexpr MessageRow kPageRows[] = {
    {WLM_SETUNITS, Gate::None, OnSetUnits},
    {WLM_GETUNITS, Gate::None, AnswerViewField<&EngineView::Unit>},
    {WLM_SETLEFTMARGIN, Gate::Unlocked, OnSetLeftMargin},
    {WLM_SETTOPMARGIN, Gate::Unlocked, OnSetTopMargin},
    {WLM_SETLEFTTOPMARGINS, Gate::Unlocked, OnSetLeftTopMargins},
    {WLM_GETLEFTTOPMARGINS, Gate::None, OnGetLeftTopMargins},
    {WLM_GETTEXTWIDTH, Gate::None, AnswerViewField<&EngineView::TextWidth>},
    {WLM_GETTEXTAREA, Gate::None, OnGetTextArea},
};

}  // namespace

MessageFamily PageMessages() {
    return kPageRows;
}
