// Conversions between document units, device pixels, screen pixels and points.
//
// They truncate towards zero, and stored documents and screen positions depend on that. A result beyond the range of
// an int is clamped; a resolution, factor or unit of 0 gives 0.
#pragma once

#include <windows.h>

#include "include/font_param.h"
#include "include/integers.h"

// A pixel position or height summed over a whole document.
using Pos64 = i64;

constexpr int kPointsPerInch = 72;

// The scale factor of a device whose pixels are the size of the screen's.
constexpr int kFactorOne = 1000;

// A width or an x, in screen pixels and in pixels of the reference device.
struct PixelPair {
    int Screen = 0;
    int Device = 0;

    PixelPair& operator+=(const PixelPair& other) {
        Screen += other.Screen;
        Device += other.Device;
        return *this;
    }
    PixelPair& operator-=(const PixelPair& other) {
        Screen -= other.Screen;
        Device -= other.Device;
        return *this;
    }
    constexpr bool operator==(const PixelPair&) const = default;
};

// What the conversions need to know of the reference device.
struct DeviceScale {
    int ResolutionX = 0;  // pixels per inch
    int ResolutionY = 0;
    int FactorX = 0;  // device pixels per thousand screen pixels
    int FactorY = 0;
};

// Document units to device pixels and back. `unit` is the document's units per inch.
int UnitsToDevX(int unit, const DeviceScale& scale, int units);
int UnitsToDevY(int unit, const DeviceScale& scale, int units);
int DevToUnitsX(int unit, const DeviceScale& scale, int pixels);
int DevToUnitsY(int unit, const DeviceScale& scale, int pixels);

// Screen pixels to device pixels.
int ScaleByFactorX(const DeviceScale& scale, int pixels);
int ScaleByFactorY(const DeviceScale& scale, int pixels);

// Device pixels to screen pixels.
int UnscaleByFactorX(const DeviceScale& scale, int pixels);
int UnscaleByFactorY(const DeviceScale& scale, int pixels);

// The rest convert font heights, and ignore the sign of what they are given. A DC stands for its LOGPIXELSY.
int PointsToPixels(HDC dc, int quarterPoints);
int PointsToPixelsAt(int resolution, int quarterPoints);

// Quarter points, in whole points; rounds up from 0.38.
int PixelsToPoints(HDC dc, int pixels);
int PixelsToPointsAt(int resolution, int pixels);

int PixelsScaleY(HDC from, HDC to, int pixels);

// Negative, as a LOGFONT states a character height.
int PixelsScaleY2(HDC from, HDC to, int pixels);
