// Whole documents.
#include "formats/commands/doc_commands.h"
#include "include/engine/document_messages.h"
#include "include/host_shared.h"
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
    // The test for null comes first, so the block is dereferenced only if there is one. The answer
    // is 1 or 0.
    return block && DocInfoCopyOut(engine, *block);
}

LRESULT OnSetDocInfo(Engine& engine, const MessageArgs& args) {
    const auto* block = reinterpret_cast<const DocInfoBlock*>(args.LParam);
    // A null block changes nothing and answers 0, just as when the store itself reports failure.
    return block && DocInfoStore(engine, *block);
}

// The message number travels with both parameters, so one handler can serve many rows of the table
// and the command still knows which was sent.
DocCommand CommandOf(const MessageArgs& args) {
    return {args.Message, args.WParam, args.LParam};
}

// Text, native, OEM, RTF and part loads all come through here and differ only in the message that
// CommandOf carries.
LRESULT OnLoad(Engine& engine, const MessageArgs& args) {
    return DocLoadCmd(engine, CommandOf(args));
}

LRESULT OnInsert(Engine& engine, const MessageArgs& args) {
    return DocInsertCmd(engine, CommandOf(args));
}

// The last argument holds the writer's options, which a plain save leaves at 0.
LRESULT OnSave(Engine& engine, const MessageArgs& args) {
    return DocSaveCmd(engine, CommandOf(args), 0);
}

// A native save whose wParam holds the writer's options, into a file made anew.
LRESULT OnSaveNativeEx(Engine& engine, const MessageArgs& args) {
    constexpr auto kMode = static_cast<WPARAM>(HostFileMode::SharedCreate);
    // The message is rewritten as a plain native save. Since wParam is taken up by the options,
    // the file mode fills its place in the command: wParam 5 becomes a command with SharedCreate
    // as its parameter and 5 as the options, while lParam passes unchanged.
    return DocSaveCmd(engine, {WLM_SAVENATIVEFILE, kMode, args.LParam}, static_cast<u32>(args.WParam));
}

LRESULT OnReloadFormat(Engine& engine, const MessageArgs& args) {
    return DocReloadFormat(engine, CommandOf(args));
}

// Reads the size kept in the view and computes nothing, so the answer is as recent as the last
// value stored there.
LRESULT OnGetSaveInfo(Engine& engine, const MessageArgs&) {
    return engine.View.SavedImageSize;
}

// A reset also mends a window whose document could not be set up.
constexpr MessageRow kDocumentRows[] = {
    {WLM_RESETDOC, Gate::None, OnResetDoc, 0, Needs::Instance},
    {WLM_GETDOCINFO, Gate::None, OnGetDocInfo},
    {WLM_SETDOCINFO, Gate::None, OnSetDocInfo},
    // The commands test the document themselves. A load sets one up first, so it too mends a window without one.
    {WLM_LOADTEXTFILE, Gate::None, OnLoad, 0, Needs::Instance},
    {WLM_LOADNATIVEFILE, Gate::None, OnLoad, 0, Needs::Instance},
    {WLM_LOADOEMFILE, Gate::None, OnLoad, 0, Needs::Instance},
    {WLM_LOADRTFFILE, Gate::None, OnLoad, 0, Needs::Instance},
    {WLM_LOADPART, Gate::None, OnLoad, 0, Needs::Instance},
    {WLM_INSERTTEXTFILE, Gate::None, OnInsert},
    {WLM_INSERTNATIVEFILE, Gate::None, OnInsert},
    {WLM_INSERTOEMFILE, Gate::None, OnInsert},
    {WLM_INSERTRTFFILE, Gate::None, OnInsert},
    {WLM_INSERTDOCEX, Gate::None, OnInsert},
    {WLM_SAVETEXTFILE, Gate::None, OnSave},
    {WLM_SAVENATIVEFILE, Gate::None, OnSave},
    {WLM_SAVETEXTFILE2, Gate::None, OnSave},
    {WLM_SAVETEXTMODE4, Gate::None, OnSave},
    {WLM_SAVETEXTMODE8, Gate::None, OnSave},
    {WLM_SAVETEXTMODE9, Gate::None, OnSave},
    {WLM_SAVENATIVEFILEEX, Gate::None, OnSaveNativeEx},
    {WLM_SAVERTFFILE, Gate::None, OnSave},
    {WLM_SAVEPART, Gate::None, OnSave},
    {WLM_RELOADFORMAT, Gate::None, OnReloadFormat},
    {WLM_GETSAVEINFO, Gate::None, OnGetSaveInfo},
};

}  // namespace

// A new document message needs a row in this table. One that must work in a window without a
// document also needs Needs::Instance there, as the reset and the loads have.
MessageFamily DocumentMessages() {
    return kDocumentRows;
}
