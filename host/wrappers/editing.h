// The host's editing requests: clipboard, undo, plain text and RTF of the selection. Each takes the control window
// and answers -1, sending nothing, for a window without a control, unless its comment says otherwise.
#pragma once

#include <windows.h>

#include <span>

#include "include/integers.h"

// Each answers the length of the selection it acted on, 0 (and does nothing) without a selection.
int RtcClear(HWND control);
int RtcCopy(HWND control);
int RtcCut(HWND control);

// The length of the Unicode text on the clipboard after pasting it, -1 when it holds none.
int RtcPaste(HWND control);

// Replaces the selection by `text`, or inserts it at the caret: its length, -1 when the engine refuses.
int RtcReplaceSel(HWND control, const wchar_t* text);

int RtcCanUndo(HWND control);
int RtcUndo(HWND control, int count);  // the engine's answer
int RtcClearUndo(HWND control);        // 0
int RtcGetUndoDepth(HWND control);
int RtcSetUndoDepth(HWND control, int depth);
int RtcGetUndoType(HWND control, int index);  // 0 without a control

// The RTF of the selection: the bytes that a copy of it takes with its terminator, and such a copy. Both
// answer 0 without a control or without RTF, and the copy then leaves an empty buffer.
int RtcGetRTFSize(HWND control);
int RtcGetRTFText(HWND control, std::span<wchar_t> buffer);  // characters copied
