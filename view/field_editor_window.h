// The window class of the in-place field editor: an engine window that hands the keys that end an edit to its parent.
#pragma once

#include <windows.h>

extern "C" LRESULT CALLBACK ProtectEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
