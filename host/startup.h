// What the library sets up for the whole process when it is loaded, and takes down when it is unloaded.
#pragma once

#include <windows.h>

// Loading never fails: a class that cannot be registered merely cannot be created later.
void RtcDllAttach(HINSTANCE instance);

// The host has destroyed the library's windows by now.
void RtcDllDetach();
