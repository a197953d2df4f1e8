// RTF between this window and a converter, and between the body and its panes during a conversion.
#include "formats/rtf/bridge/rtf_export.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "include/engine/document_messages.h"
#include "view/dispatch.h"

namespace {

LRESULT OnPasteRtf(Engine& engine, const MessageArgs& args) {
    return RtfImportMemory(engine, reinterpret_cast<HGLOBAL>(args.LParam));
}

// A pane writes its own lines into the converter that the body is exporting with.
LRESULT OnExportBody(Engine& engine, const MessageArgs& args) {
    const auto* block = reinterpret_cast<const RtfExportBlock*>(args.LParam);
    return block && RtfExportBody(engine, nullptr, *block);
}

// A pane keeps its colours while a file is inserted into the body, as the body does: its text uses them.
LRESULT OnResetRtfPage(Engine& engine, const MessageArgs& args) {
    const ImportMode mode = args.LParam != 0 ? ImportMode::Insert : ImportMode::Load;
    PageSetupDefaults(engine, reinterpret_cast<HWND>(args.WParam), mode);
    return 0;
}

LRESULT OnEndRtfImport(Engine& engine, const MessageArgs& args) {
    RtfImportFinish(engine, LOWORD(args.LParam) != 0, HIWORD(args.LParam) != 0);
    return 0;
}

LRESULT OnRtfImportItem(Engine& engine, const MessageArgs& args) {
    return RtfImportItem(engine, static_cast<WORD>(args.WParam));
}

constexpr MessageRow kRtfRows[] = {
    {WLM_PASTERTF, Gate::None, OnPasteRtf},           {WLM_EXPORTRTFBODY, Gate::None, OnExportBody},
    {WLM_RESETRTFPAGE, Gate::None, OnResetRtfPage},   {WLM_ENDRTFIMPORT, Gate::None, OnEndRtfImport},
    {WLM_RTFIMPORTITEM, Gate::None, OnRtfImportItem},
};

}  // namespace

MessageFamily RtfMessages() {
    return kRtfRows;
}
