// The control window's children: the icon bar, the ruler and the tab-stop bar stacked from the top, and the engine
// window filling the rest.
#pragma once

#include <windows.h>

#include "include/create_block.h"

struct RtcControl;

// Places every child that exists; the engine window is shown one pixel taller than what is left.
void RtcLayout(RtcControl& control);

enum class ToolWindow { IconBar, Ruler, TabBar };

// At creation: the tool windows that the block asks for, the ruler in the block's unit. They start empty, and wait for
// the layout. The parent may destroy the control meanwhile.
void RtcCreateToolWindows(RtcControl& control, const RtcCreateBlock& block);

// Creates or destroys a tool window and lays the children out again; nothing when it already is as asked. One made
// here takes the engine's unit, and a tab bar the stops of the caret paragraph.
void RtcShowToolWindow(RtcControl& control, ToolWindow which, bool show);
bool RtcHasToolWindow(const RtcControl& control, ToolWindow which);

// Repaints the pane being edited, the body, header or footer, at once.
void RtcRedraw(HWND control, bool erase);
