// The status line: framed fields at the right, a text area for progress at the left, or one message across it all.
#pragma once

#include <windows.h>

extern "C" LRESULT CALLBACK StatusWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
