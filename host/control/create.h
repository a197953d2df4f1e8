// Building a control at WM_CREATE, and taking it down at WM_DESTROY.
#pragma once

#include <windows.h>

struct RtcControl;

// The WM_CREATE answer: 0, or -1 when the control could not be made or its parent destroyed it meanwhile.
LRESULT RtcCreate(HWND window, const CREATESTRUCTW& create);

// Destroys the children, the menu and the brush, and lets the record go once no message holds it.
void RtcTeardown(RtcControl& control);
