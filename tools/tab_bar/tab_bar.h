// The tab bar: shows the tab stops and indents of the caret's paragraph, and lets the user add, move and remove them.
#pragma once

#include <windows.h>

extern "C" LRESULT CALLBACK TabWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
