// The control's pop-up menu, shown at a right click while the PopMenu property is on.
#pragma once

#include <windows.h>

struct RtcControl;

// Enables, grays and checks the items for what lies at the caret.
void RtcPreparePopupMenu(const RtcControl& control);

// Prepares the menu and tracks it at the click; the chosen command comes back to the control as WM_COMMAND. The
// tracking's answer.
LRESULT RtcShowPopupMenu(RtcControl& control);
