// The ruler window: a scale in centimetres, inches or points that scrolls with the document.
#pragma once

#include <windows.h>

extern "C" LRESULT CALLBACK RulerWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
