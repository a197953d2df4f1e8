// Whole documents.
#include "include/engine/document_messages.h"
#include "view/dispatch.h"
#include "view/lifecycle.h"

namespace {

LRESULT OnResetDoc(Engine& engine, const MessageArgs&) {
    return EngineReset(engine);
}

// A reset also mends a window whose document could not be set up.
constexpr MessageRow kDocumentRows[] = {
    {WLM_RESETDOC, Gate::None, OnResetDoc, 0, Needs::Instance},
};

}  // namespace

MessageFamily DocumentMessages() {
    return kDocumentRows;
}
