// What the stand-in's property pages share with its sheet services.
#pragma once

#include <windows.h>

// The stand-in's own module, which holds the templates of its pages.
HINSTANCE SharedModule();

// Marks a page attached by HostShrPageAttach as changed, and tells its sheet.
void MarkPageChanged(HWND page);
