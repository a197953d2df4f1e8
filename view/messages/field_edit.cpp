// The field editor in place: ended on request, and moved with the caret when the editor grows past the view.
#include "edit/field_edit.h"

#include <algorithm>

#include "include/engine/field_messages.h"
#include "view/dispatch.h"

namespace {

// Answers 0 while the parent refuses the value; the edit then stays open.
LRESULT OnEndFieldEdit(Engine& engine, const MessageArgs& args) {
    return FieldEditEnd(engine, args.WParam != 0) ? 1 : 0;
}

LRESULT OnScrollFieldEdit(Engine& engine, const MessageArgs& args) {
    EngineView& view = engine.View;
    const int change = static_cast<int>(args.WParam);
    view.CaretY = static_cast<u16>(std::max(view.CaretY + change, 0));
    FieldEditMove(view, 0, change);
    return 0;
}

// Both work while the edit is open, which the common gate would refuse.
constexpr MessageRow kFieldEditRows[] = {
    {WLM_ENDFIELDEDIT, Gate::None, OnEndFieldEdit},
    {WLM_SCROLLFIELDEDIT, Gate::None, OnScrollFieldEdit},
};

}  // namespace

MessageFamily FieldEditMessages() {
    return kFieldEditRows;
}
