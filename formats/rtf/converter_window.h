// The RTF converter: a hidden window that serves one import or export.
#pragma once

#include <windows.h>

extern "C" LRESULT CALLBACK RTFWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
