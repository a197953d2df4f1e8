// The control's reaction to what its engine window notifies: updates of the tool windows, events for the host and
// the answer that goes back to the engine.
#pragma once

#include <windows.h>

struct RtcControl;

// `from` is the notifying window, the engine or one of its panes; the tool windows are brought up to date from it.
// The answer is the engine's; a code without a reaction answers 0, which the engine takes as "go on".
LRESULT RtcEngineNotification(RtcControl& control, WORD code, HWND from);

// The icon bar shows the caret's face, size, style, colour, alignment and spacing. The engine tells only of changes,
// so a bar that is new, or that has not heard of the document yet, is filled this way.
void RtcShowCaretFormat(RtcControl& control);
