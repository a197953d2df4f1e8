// What the icon bar, the ruler and the tab-stop bar report to the control, turned into requests to the engine.
#pragma once

#include <windows.h>

struct RtcControl;

// A WM_COMMAND from the tool window `tool` with the child id `id`. Codes that the control does not act on, and reports
// from any window but the control's own tool window of that id, are ignored. The icon bar hands the keyboard back to
// the engine after each report.
void RtcToolNotification(RtcControl& control, WORD id, WORD code, HWND tool);
