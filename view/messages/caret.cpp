// Where the caret is.
#include "include/engine/caret_messages.h"
#include "view/dispatch.h"

namespace {

LRESULT OnGetCaretPos(Engine& engine, const MessageArgs& args) {
    args.Reply = {engine.View.CaretColumn, engine.View.CaretLine};
    return reinterpret_cast<LRESULT>(&args.Reply);
}

LRESULT OnGetPagePos(Engine& engine, const MessageArgs&) {
    return MAKELONG(engine.View.CaretPage, engine.View.PageCount);
}

constexpr MessageRow kCaretRows[] = {
    {WLM_GETCARETPOS, Gate::None, OnGetCaretPos},
    {WLM_GETPAGEPOS, Gate::None, OnGetPagePos},
};

}  // namespace

MessageFamily CaretMessages() {
    return kCaretRows;
}
