// The first and the last message of an engine window.
#pragma once

#include <windows.h>

#include "view/engine_instance.h"

// WM_CREATE: the instance and an empty document. Answers 0 even when they could not be had, which the parent hears.
LRESULT EngineOnCreate(HWND window, const CREATESTRUCTW& creation);

// WM_NCDESTROY: the window lets go of its instance, which the outermost message in progress then frees, under the
// hourglass unless the window is a one-field editor.
LRESULT EngineOnNcDestroy(HWND window, WPARAM wParam, LPARAM lParam);
