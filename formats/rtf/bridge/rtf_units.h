// The lengths that RTF states, in twips (1440 to the inch) and half points (144 to the inch), against the document's
// units and the pixels of a device.
//
// Each conversion works on the magnitude and puts the sign back afterwards, so that a length and its negative convert
// to a length and its negative, and results truncate toward 0. A resolution or unit of 0 gives 0; a result beyond an
// int is clamped.
#pragma once

#include <windows.h>

#include "core/device/device_info.h"

// `unit` is the document's units per inch.
int TwipsFromUnits(int unit, int units);
// Vertical lengths convert as horizontal ones do.
inline int TwipsFromUnitsY(int unit, int units) {
    return TwipsFromUnits(unit, units);
}
// Truncated to whole units, then to the nearest multiple of 10 units, halves away from 0.
int UnitsFromTwips(int unit, int twips);

// Raised and lowered text: pixels of the reference device, by its vertical resolution.
int HalfPointsFromPixels(const DeviceInfo& device, int pixels);
// A field's width: pixels of the reference device, by its horizontal resolution. These two round to the nearest
// whole, so that a width survives being saved and loaded again.
int TwipsFromPixelsX(const DeviceInfo& device, int pixels);
int PixelsFromTwipsInfo(const DeviceInfo& device, int twips);

// Pixels of a device context, by its LOGPIXELSX or LOGPIXELSY.
int PixelsFromTwipsX(HDC dc, int twips);
int PixelsFromTwipsY(HDC dc, int twips);
