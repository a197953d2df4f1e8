// Finds overruns of global memory. Wine checks the tail of a block when asked to, but not when the block is freed.
#pragma once

#include <windows.h>

// From now on, `module` crashes when it frees or resizes a block whose end it has overwritten.
void GuardGlobalMemory(HMODULE module);
