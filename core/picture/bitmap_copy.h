// A device-dependent bitmap copied into a new one of the same size and format, for a caller that keeps it while the
// original goes back to its owner.
#pragma once

#include <windows.h>

#include "base/gdi.h"

// Copied through memory DCs compatible with `reference`; null when a DC or the bitmap cannot be had.
UniqueBitmap BitmapCopy(HDC reference, HBITMAP source);
