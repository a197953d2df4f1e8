// Two drawing steps that painting, the selection and the scroll indicator share.
#pragma once

#include <windows.h>

// Inverts the rectangle, its left and top kept at 0 or more; an empty one is left alone.
void InvertRectClamped(HDC dc, RECT rect);

// Left and top edges in the highlight pen, right and bottom in the shadow pen.
void DrawFrame3D(HDC dc, const RECT& rect, HPEN highlight, HPEN shadow);
