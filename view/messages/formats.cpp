// The current format and the paragraph's settings at the caret.
#include "include/engine/format_messages.h"
#include "view/dispatch.h"

namespace {

constexpr MessageRow kFormatRows[] = {
    {WLM_GETDEFAULTTAB, Gate::None, AnswerViewField<&EngineView::DefaultTab>},
    {WLM_GETSPACING, Gate::None, AnswerViewField<&EngineView::CurSpacing>},
    {WLM_GETRUNTYPE, Gate::None, AnswerViewField<&EngineView::CurRunType>},
    {WLM_GETCURFONTINDEX, Gate::None, AnswerViewField<&EngineView::CurFont>},
};

}  // namespace

MessageFamily FormatMessages() {
    return kFormatRows;
}
