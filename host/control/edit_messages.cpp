// The messages of an edit control, answered for the control's engine in the manner of an edit control.
#include <span>

#include "host/control/control.h"
#include "host/control/window_proc.h"
#include "host/wrappers/editing.h"
#include "host/wrappers/selection.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"

namespace {

// The selection's length in the high word, where an edit control has the selection's end.
LRESULT OnGetSel(RtcControl& control, const ControlMessage&) {
    const int length = RtcGetSelLength(control.Window);
    return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(0, static_cast<WORD>(length))));
}

// From the caret over the high word's characters and the low word's lines, as WLM_SELECTFROMCARET counts.
LRESULT OnSetSel(RtcControl& control, const ControlMessage& message) {
    RtcSetSel(control.Window, HIWORD(message.LParam), LOWORD(message.LParam));
    return 0;
}

LRESULT OnGetLineCount(RtcControl& control, const ControlMessage&) {
    return SendMessageW(control.Engine, WLM_GETLINECOUNT, 0, 0);
}

// Of the caret line, whatever wParam says.
LRESULT OnLineLength(RtcControl& control, const ControlMessage&) {
    return RtcLineLength(control.Window);
}

LRESULT OnReplaceSel(RtcControl& control, const ControlMessage& message) {
    const auto* text = reinterpret_cast<const wchar_t*>(message.LParam);
    if (text) RtcReplaceSel(control.Window, text);
    return 0;
}

// The caret line. As for an edit control, the buffer's first word gives its size in characters, and nothing is
// written past it.
LRESULT OnGetLine(RtcControl& control, const ControlMessage& message) {
    auto* buffer = reinterpret_cast<wchar_t*>(message.LParam);
    if (!buffer) return 0;
    const WORD capacity = *reinterpret_cast<const WORD*>(buffer);
    if (capacity == 0) return 0;
    return RtcGetLine(control.Window, std::span(buffer, capacity));
}

LRESULT OnCanUndo(RtcControl& control, const ControlMessage&) {
    return SendMessageW(control.Engine, WLM_CANUNDO, 0, 0);
}

LRESULT OnUndo(RtcControl& control, const ControlMessage&) {
    SendMessageW(control.Engine, WLM_UNDO, 0, 0);
    return 0;
}

// The caret line, counted from 0; the character wParam names is not asked.
LRESULT OnLineFromChar(RtcControl& control, const ControlMessage&) {
    return RtcSelectedLine(control.Window) - 1;
}

constexpr ControlRow kEditMessages[] = {
    {EM_GETSEL, OnGetSel},
    {EM_SETSEL, OnSetSel},
    {EM_GETLINECOUNT, OnGetLineCount},
    {EM_LINELENGTH, OnLineLength},
    {EM_REPLACESEL, OnReplaceSel},
    {EM_GETLINE, OnGetLine},
    {EM_CANUNDO, OnCanUndo},
    {EM_UNDO, OnUndo},
    {EM_LINEFROMCHAR, OnLineFromChar},
};

}  // namespace

ControlFamily ControlEditMessages() {
    return kEditMessages;
}
