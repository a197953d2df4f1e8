// Requests that edit at the caret: the clipboard, undo, a whole file or a picture inserted, and an empty document.
#include "host/control/commands.h"
#include "host/control/requests/requests.h"
#include "host/wrappers/documents.h"
#include "host/wrappers/fields.h"
#include "include/control_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"

namespace {

// As the menu's Delete: an input field at the caret goes whole, anything else as WM_CLEAR deletes it.
LRESULT OnDelete(RtcControl& control, const ControlMessage&) {
    return RtcCommand(control, IDM_CONTROL_DELETE);
}

// As the menu's Paste, which a designer follows with the fields that came in; the answer means nothing.
LRESULT OnPaste(RtcControl& control, const ControlMessage&) {
    RtcCommand(control, IDM_CONTROL_PASTE);
    return 0;
}

LRESULT OnInsertDocument(RtcControl& control, const ControlMessage& message) {
    const auto type = static_cast<DocFileType>(static_cast<int>(message.WParam));
    RtcOpenDocument(control.Window, PointerArgument<const wchar_t>(message.LParam), OpenMode::Insert, type);
    return 0;
}

LRESULT OnInsertPicture(RtcControl& control, const ControlMessage& message) {
    RtcInsertPicture(control.Window, PointerArgument<const wchar_t>(message.LParam));
    return 0;
}

// The engine answers -1 for an empty undo list, so this answers 0 then.
LRESULT OnUndoType(RtcControl& control, const ControlMessage&) {
    constexpr WPARAM kNewest = 0;
    return SendEngine(control, WLM_GETUNDOTYPE, kNewest) + 1;
}

constexpr ControlRow kEditingRequests[] = {
    {RCM_INSERTDOCUMENT, OnInsertDocument},
    {RCM_DELETE, OnDelete},
    {RCM_COPY, TellEngine<WM_COPY>},
    {RCM_CUT, TellEngine<WM_CUT>},
    {RCM_INSERTPICTURE, OnInsertPicture},
    {RCM_PASTE, OnPaste},
    {RCM_UNDO, TellEngine<WLM_UNDO>},
    {RCM_CANUNDO, AskEngine<WLM_CANUNDO>},
    {RCM_3040, OnUndoType},
    {RCM_HASSELECTION, AskEngine<WLM_CANCOPY>},
    {RCM_CANPASTE, AskEngine<WLM_CANPASTE>},
    {RCM_RESET, TellEngine<WLM_RESETDOC>},
};

}  // namespace

ControlFamily EditingRequests() {
    return kEditingRequests;
}
