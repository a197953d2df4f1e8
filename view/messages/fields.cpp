// The look of input fields.
#include "base/drawing.h"
#include "core/upcalls.h"
#include "include/engine/field_messages.h"
#include "view/background.h"
#include "view/dispatch.h"

namespace {

LRESULT OnSetFieldBackColor(Engine& engine, const MessageArgs& args) {
    ViewSetFieldBackground(engine, static_cast<COLORREF>(args.LParam));
    ViewRepaint(engine, Erase::Yes);
    return 0;
}

// Light gray until a colour is set; black is a colour like any other.
LRESULT OnGetFieldBackColor(Engine& engine, const MessageArgs&) {
    return engine.View.FieldBrush ? engine.View.FieldColor : kLightGrey;
}

constexpr MessageRow kFieldRows[] = {
    {WLM_SETFIELDBACKCOLOR, Gate::None, OnSetFieldBackColor},
    {WLM_GETFIELDBACKCOLOR, Gate::None, OnGetFieldBackColor},
};

}  // namespace

MessageFamily FieldMessages() {
    return kFieldRows;
}
