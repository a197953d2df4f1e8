// Counting and reading the document's lines.
#include "include/engine/text_messages.h"
#include "view/dispatch.h"
#include "view/document_text.h"

namespace {

LRESULT OnGetLineLength(Engine& engine, const MessageArgs& args) {
    return LineLengthAt(engine, static_cast<u32>(args.LParam));
}

constexpr MessageRow kTextRows[] = {
    {WLM_GETLINECOUNT, Gate::None, AnswerViewField<&EngineView::LineCount>},
    {WLM_GETLINELENGTH, Gate::None, OnGetLineLength},
};

}  // namespace

MessageFamily TextMessages() {
    return kTextRows;
}
