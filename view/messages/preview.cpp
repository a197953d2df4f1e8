// The print preview, opened and closed in place of the window.
#include "view/preview/preview.h"

#include "include/engine/page_messages.h"
#include "view/dispatch.h"

namespace {

// One message both opens and closes; the null means no creation block is supplied.
LRESULT OnTogglePreview(Engine& engine, const MessageArgs&) {
    return PreviewToggle(engine, nullptr) ? 1 : 0;
}

// A null LParam makes this the same call as OnTogglePreview.
LRESULT OnTogglePreviewEx(Engine& engine, const MessageArgs& args) {
    return PreviewToggle(engine, reinterpret_cast<PreviewCreateBlock*>(args.LParam)) ? 1 : 0;
}

LRESULT OnIsPreview(Engine& engine, const MessageArgs&) {
    // Asks the system instead of testing for null, so a handle whose window is already destroyed
    // answers 0.
    return IsWindow(engine.View.PreviewWindow) ? 1 : 0;
}

constexpr MessageRow kPreviewRows[] = {
    {WLM_TOGGLEPREVIEW, Gate::None, OnTogglePreview},
    {WLM_TOGGLEPREVIEWEX, Gate::None, OnTogglePreviewEx},
    {WLM_ISPREVIEW, Gate::None, OnIsPreview},
};

}  // namespace

MessageFamily PreviewMessages() {
    return kPreviewRows;
}
