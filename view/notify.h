// What the engine window tells its parent once the window itself is gone.
#pragma once

#include <windows.h>

// A notification from a window that has been destroyed, to the parent that it had, if that still exists.
void NotifyDetachedParent(HWND parent, int controlId, HWND window, WORD code);
