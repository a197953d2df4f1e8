// The property sheet of whatever is at the caret, as the pop-up menu's Properties command and RCM_PROPERTIES open it.
#pragma once

#include <windows.h>

struct RtcControl;

// A computed field, another input field, a selection, a picture, or else the control itself: the sheet's answer.
int RtcCaretSheetOpen(const RtcControl& control);
