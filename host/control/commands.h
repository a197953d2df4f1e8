// The control's commands: the pop-up menu's items and a few more ids that a host may send as WM_COMMAND.
#pragma once

#include <windows.h>

#include "resources/control_menu_ids.h"

struct RtcControl;

// Not in the menu resource, but answered all the same.
constexpr WORD IDM_CONTROL_HEADER_FOOTER = 306;  // switches header and footer editing
constexpr WORD IDM_CONTROL_SCROLL_LINES = 308;   // ten lines down
constexpr WORD IDM_CONTROL_NEXT_PAGE = 309;
constexpr WORD IDM_CONTROL_NEXT_ROW = 310;

constexpr WORD kFirstCommand = IDM_CONTROL_DELETE;
constexpr WORD kLastCommand = IDM_CONTROL_REPLACE;

// The command's answer; 0 for an id without a command.
LRESULT RtcCommand(RtcControl& control, WORD id);
