// Reads BMP files, with or without the file header, into packed bitmaps.
#pragma once

#include "base/global_memory.h"
#include "include/integers.h"

// A packed bitmap in the standard form, or null. Where the file ends early, the rest of the bits is zero.
UniqueGlobal DibLoadFile(const wchar_t* fileName);

// A block with the header, the colour table and room for the bits, at which the file is left; null on failure.
// The stored header must be the 12-byte or the 40-byte one.
UniqueGlobal DibReadBitmapInfo(HFILE file);

// Fills `bytes` as far as the file goes, and answers whether that was all the way.
bool FileReadHuge(HFILE file, std::span<u8> bytes);
