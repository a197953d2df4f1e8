// What the engine sets up for the whole process when the library is loaded: its window classes, the printer table and
// the list of engine windows.
#pragma once

#include <windows.h>

#include <span>

bool EngineRegisterClasses(HINSTANCE module);
bool EngineUnregisterClasses();

// Every engine window of the process, until its destruction. Without memory for an entry a window is not listed.
void EngineWindowListAdd(HWND window);
void EngineWindowListRemove(HWND window);
std::span<const HWND> EngineWindows();
