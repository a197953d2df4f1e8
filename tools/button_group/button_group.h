// The button group: one window that draws and runs a row or grid of small buttons.
#pragma once

#include <windows.h>

extern "C" LRESULT CALLBACK Button3WndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
