// The current format and the paragraph's settings at the caret.
#include "core/document/record_ref.h"
#include "core/upcalls.h"
#include "include/engine/format_messages.h"
#include "view/dispatch.h"
#include "view/para_tab_block.h"

namespace {

LRESULT OnNotifyTabs(Engine& engine, const MessageArgs&) {
    NotifyRulerTabs(engine);
    return 0;
}

// The caller owns the block.
LRESULT OnGetParaTabs(Engine& engine, const MessageArgs& args) {
    auto* target = reinterpret_cast<HGLOBAL*>(args.LParam);
    const LineRef line = CaretLineOf(engine);
    if (!target || !line) return 0;
    UniqueGlobal block = ParaBuildTabBlock(engine, *line);
    *target = block.Release();
    return *target != nullptr;
}

constexpr MessageRow kFormatRows[] = {
    {WLM_GETDEFAULTTAB, Gate::None, AnswerViewField<&EngineView::DefaultTab>},
    {WLM_GETSPACING, Gate::None, AnswerViewField<&EngineView::CurSpacing>},
    {WLM_GETRUNTYPE, Gate::None, AnswerViewField<&EngineView::CurRunType>},
    {WLM_GETCURFONTINDEX, Gate::None, AnswerViewField<&EngineView::CurFont>},
    {WLM_NOTIFYTABS, Gate::None, OnNotifyTabs},
    {WLM_GETPARATABS, Gate::Common, OnGetParaTabs},
};

}  // namespace

MessageFamily FormatMessages() {
    return kFormatRows;
}
