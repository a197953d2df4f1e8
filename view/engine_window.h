// The engine window, class QX100RichTextEdit: the home of one document and its view.
#pragma once

#include <windows.h>

extern "C" LRESULT CALLBACK WordloomWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
