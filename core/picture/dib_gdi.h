// Packed bitmaps and GDI: drawing them, their palettes, and conversion to and from device bitmaps.
// Each routine checks the block it is given, and fails on one that DescribePackedDib refuses.
#pragma once

#include "base/gdi.h"
#include "core/picture/dib.h"

// The colours of the table, or an even spread for a 24-bit bitmap that has none; otherwise null.
UniquePalette DibCreatePalette(const DibParts& parts);
UniquePalette DibCreatePaletteFromHandle(HGLOBAL dib);

UniqueGlobal DibFromBitmap(HBITMAP bitmap);
// `palette` may be null.
UniqueBitmap BitmapFromDib(HGLOBAL dib, HPALETTE palette);

// Source coordinates count from the top left of the picture. Without a bitmap, both fill `target` by the operation.
bool DibBlt(HDC dc, const RECT& target, HGLOBAL dib, POINT source, DWORD operation);
bool StretchDibBlt(HDC dc, const RECT& target, HGLOBAL dib, const RECT& source, DWORD operation);
