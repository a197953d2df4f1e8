// What the control tells its parent: WM_COMMAND with the control's id and an RCN_ code, and the control window as
// lParam. The event's arguments lie in the record's six argument words for the length of the call, where the parent
// reads them with RCM_GETEVENTARGS.
#pragma once

#include <windows.h>

#include <initializer_list>

struct RtcControl;

// Sends the event and answers the parent's answer, 0 without a parent. The arguments are cleared afterwards. The
// parent may destroy the control meanwhile: the caller asks Gone() before it goes on.
LRESULT RtcRaiseEvent(RtcControl& control, WORD code, std::initializer_list<LPARAM> arguments = {});

// The RCN_ERROR number that the host knows an engine error code by; 0 for a code that is not passed on.
int RtcErrorNumber(WORD engineCode);
