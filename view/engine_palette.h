// The palette that every engine window draws pictures in: made when the first engine window is made, deleted after
// the last is gone.
#pragma once

#include <windows.h>

void EnginePaletteAcquire();
void EnginePaletteRelease();
// Null while no engine window holds it, or when it could not be made.
HPALETTE EnginePalette();
