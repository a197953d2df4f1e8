// Whole documents.
#include "formats/commands/doc_commands.h"
#include "include/engine/document_messages.h"
#include "view/dispatch.h"
#include "view/document_info.h"
#include "view/lifecycle.h"

namespace {

LRESULT OnResetDoc(Engine& engine, const MessageArgs&) {
    return EngineReset(engine);
}

// A null block is refused.
LRESULT OnGetDocInfo(Engine& engine, const MessageArgs& args) {
    auto* block = reinterpret_cast<DocInfoBlock*>(args.LParam);
    return block && DocInfoCopyOut(engine, *block);
}

LRESULT OnSetDocInfo(Engine& engine, const MessageArgs& args) {
    const auto* block = reinterpret_cast<const DocInfoBlock*>(args.LParam);
    return block && DocInfoStore(engine, *block);
}

DocCommand CommandOf(const MessageArgs& args) {
    return {args.Message, args.WParam, args.LParam};
}

LRESULT OnLoad(Engine& engine, const MessageArgs& args) {
    return DocLoadCmd(engine, CommandOf(args));
}

LRESULT OnInsert(Engine& engine, const MessageArgs& args) {
    return DocInsertCmd(engine, CommandOf(args));
}

LRESULT OnSave(Engine& engine, const MessageArgs& args) {
    return DocSaveCmd(engine, CommandOf(args), 0);
}

// A reset also mends a window whose document could not be set up.
constexpr MessageRow kDocumentRows[] = {
    {WLM_RESETDOC, Gate::None, OnResetDoc, 0, Needs::Instance},
    {WLM_GETDOCINFO, Gate::None, OnGetDocInfo},
    {WLM_SETDOCINFO, Gate::None, OnSetDocInfo},
    // The commands test the document themselves. A load sets one up first, so it too mends a window without one.
    {WLM_LOADRTFFILE, Gate::None, OnLoad, 0, Needs::Instance},
    {WLM_INSERTRTFFILE, Gate::None, OnInsert},
    {WLM_SAVERTFFILE, Gate::None, OnSave},
};

}  // namespace

MessageFamily DocumentMessages() {
    return kDocumentRows;
}
