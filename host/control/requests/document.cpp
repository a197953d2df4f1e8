// Requests on the document as a whole: its lines and pages, where the selection lies, saving it, pasting RTF into one
// of its parts, and the print preview.
#include "host/control/requests/requests.h"
#include "host/wrappers/documents.h"
#include "host/wrappers/pages.h"
#include "host/wrappers/selection.h"
#include "include/control_messages.h"
#include "include/engine/text_messages.h"

namespace {

// The host counts the line from 1.
LRESULT OnLineLength(RtcControl& control, const ControlMessage& message) {
    return SendEngine(control, WLM_GETLINELENGTH, 0, message.LParam - 1);
}

LRESULT OnTextLine(RtcControl& control, const ControlMessage& message) {
    return SendEngine(control, WLM_GETLINETEXT, message.WParam, message.LParam);
}

// A print job of the control counts its pages over all rows itself.
LRESULT OnCurrentPage(RtcControl& control, const ControlMessage&) {
    if (control.Options.Has(ControlFlag::Printing)) return control.PrintPage;
    return RtcCurrentPage(control.Window);
}

LRESULT OnPosition(RtcControl& control, const ControlMessage& message) {
    auto* query = PointerArgument<RtcPositionQuery>(message.LParam);
    if (!query) return 0;
    constexpr i32 kStartPairOnly = 2;
    const PositionPairs pairs = query->Count > kStartPairOnly ? PositionPairs::StartAndEnd : PositionPairs::Start;
    RtcPosition position;
    if (RtcGetPosition(control.Window, position, pairs) != 1) return 0;
    query->StartLine = position.StartLine;
    query->StartColumn = position.StartColumn;
    if (pairs == PositionPairs::Start) return 0;
    query->EndLine = position.EndLine;
    query->EndColumn = position.EndColumn;
    return 0;
}

LRESULT OnSaveDocument(RtcControl& control, const ControlMessage& message) {
    return RtcSaveDocument(control.Window, PointerArgument<const wchar_t>(message.LParam), DocFileType::Rtf);
}

// 0 and 1 both name the body.
DocPart PartOf(WPARAM part) {
    switch (part) {
    case static_cast<WPARAM>(DocPart::Header): return DocPart::Header;
    case static_cast<WPARAM>(DocPart::Footer): return DocPart::Footer;
    default: return DocPart::Body;
    }
}

LRESULT OnPasteRtf(RtcControl& control, const ControlMessage& message) {
    return RtcPasteRTF(control.Window, PointerArgument<const wchar_t>(message.LParam), PartOf(message.WParam));
}

LRESULT OnPreview(RtcControl& control, const ControlMessage& message) {
    return RtcPreview(control.Window, static_cast<int>(message.WParam));
}

constexpr ControlRow kDocumentRequests[] = {
    {RCM_LINECOUNT, AskEngine<WLM_GETLINECOUNT>}, {RCM_LINELENGTH, OnLineLength},   {RCM_TEXTLINE, OnTextLine},
    {RCM_PAGECOUNT, AskWrapper<RtcPageCount>},    {RCM_CURRENTPAGE, OnCurrentPage}, {RCM_POSITION, OnPosition},
    {RCM_SAVEDOCUMENT, OnSaveDocument},           {RCM_PASTERTF, OnPasteRtf},       {RCM_PREVIEW, OnPreview},
};

}  // namespace

ControlFamily DocumentRequests() {
    return kDocumentRequests;
}
