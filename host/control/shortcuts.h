// The control's keyboard shortcuts: Ctrl with a letter, a digit or another key formats, edits or opens a dialog.
#pragma once

#include <windows.h>

struct RtcControl;

// Runs the shortcut of the virtual key with the modifiers that are down now, if it has one. The engine still sees the
// key afterwards. A display-only control runs none that would change the document.
void RtcRunShortcut(RtcControl& control, UINT key);
