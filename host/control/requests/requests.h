// The control's own requests, RCM_ messages 3000 to 3126, by subject, and what their handlers share. Most are one
// engine message or one engine-request wrapper; programming_messages.cpp joins the subjects into one family.
//
// The host may destroy the control inside anything that makes the engine notify, so a handler that goes on after such
// a call asks control.Gone() first.
#pragma once

#include <windows.h>

#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/control/window_proc.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/format_messages.h"
#include "include/integers.h"

ControlFamily EditingRequests();       // clipboard, undo, documents and pictures at the caret
ControlFamily SelectionRequests();     // the caret and the selection moves
ControlFamily FormatRequests();        // character and paragraph format, the pointer
ControlFamily DocumentRequests();      // lines, pages, the preview and saving
ControlFamily RtfRequests();           // RTF text of the document or the selection in memory
ControlFamily HeaderFooterRequests();  // header and footer editing and the edit target
ControlFamily FieldRequests();         // input fields at the caret and by name
ControlFamily RowRequests();           // scrolling through pages and rows, the current row
ControlFamily FindRequests();          // the find and replace dialogs, find next and find previous
ControlFamily PrintRequests();         // printing with the control's own settings
ControlFamily CurrentFieldRequests();  // the report's choice of the current field
ControlFamily SheetRequests();         // the property sheets

inline LRESULT SendEngine(const RtcControl& control, UINT message, WPARAM wParam, const void* argument) {
    return SendEngine(control, message, wParam, reinterpret_cast<LPARAM>(argument));
}

// Rows that are one engine message with fixed arguments: the first answers what the engine answers, the second 0.
template <UINT EngineMessage, WPARAM WParam = 0>
LRESULT AskEngine(RtcControl& control, const ControlMessage&) {
    return SendEngine(control, EngineMessage, WParam);
}

template <UINT EngineMessage, WPARAM WParam = 0>
LRESULT TellEngine(RtcControl& control, const ControlMessage&) {
    SendEngine(control, EngineMessage, WParam);
    return 0;
}

// One engine message with the request's own arguments: 0.
template <UINT EngineMessage>
LRESULT PassToEngine(RtcControl& control, const ControlMessage& message) {
    SendEngine(control, EngineMessage, message.WParam, message.LParam);
    return 0;
}

// Rows that are one wrapper on the control window: the first answers what the wrapper answers, the second 0.
template <int (*Wrapper)(HWND)>
LRESULT AskWrapper(RtcControl& control, const ControlMessage&) {
    return Wrapper(control.Window);
}

template <int (*Wrapper)(HWND)>
LRESULT TellWrapper(RtcControl& control, const ControlMessage&) {
    Wrapper(control.Window);
    return 0;
}

template <typename T>
T* PointerArgument(LPARAM lParam) {
    return reinterpret_cast<T*>(lParam);
}
