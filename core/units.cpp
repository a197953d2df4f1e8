/*
 * Converts lengths by multiplying by the target scale and dividing by the source scale in 64 bits,
 * narrowing to int only at the end. Font heights lose their sign first, and those in points have
 * their own rounding.
 */
#include "core/units.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kHundredths = 100;
constexpr int kRoundUpFromHundredths = 38;

// Widened before abs, because the magnitude of the lowest int does not fit in an int.
i64 Magnitude(int value) {
    return std::abs(i64{value});
}

// The range is symmetric and leaves out the lowest int, so PixelsScaleY2 can negate any result.
int Clamped(i64 value) {
    constexpr i64 kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

i64 Rescaled(i64 value, int from, int to) {
    // Multiplying first keeps the fraction until the one division: 100 pixels at 96 per inch in
    // units of 1440 give 144000 / 96 = 1500.
    return from == 0 ? 0 : value * to / from;
}

// `value` counts steps of which `from` make the same length as `to` steps of the result.
int Convert(i64 value, int from, int to) {
    return Clamped(Rescaled(value, from, to));
}

int VerticalResolution(HDC dc) {
    return GetDeviceCaps(dc, LOGPIXELSY);
}

}  // namespace

int UnitsToDevX(int unit, const DeviceScale& scale, int units) {
    return Convert(units, unit, scale.ResolutionX);
}

int UnitsToDevY(int unit, const DeviceScale& scale, int units) {
    return Convert(units, unit, scale.ResolutionY);
}

int DevToUnitsX(int unit, const DeviceScale& scale, int pixels) {
    return Convert(pixels, scale.ResolutionX, unit);
}

int DevToUnitsY(int unit, const DeviceScale& scale, int pixels) {
    return Convert(pixels, scale.ResolutionY, unit);
}

int ScaleByFactorX(const DeviceScale& scale, int pixels) {
    return Convert(pixels, kFactorOne, scale.FactorX);
}

int ScaleByFactorY(const DeviceScale& scale, int pixels) {
    return Convert(pixels, kFactorOne, scale.FactorY);
}

int UnscaleByFactorX(const DeviceScale& scale, int pixels) {
    return Convert(pixels, scale.FactorX, kFactorOne);
}

int UnscaleByFactorY(const DeviceScale& scale, int pixels) {
    return Convert(pixels, scale.FactorY, kFactorOne);
}

int PointsToPixels(HDC dc, int quarterPoints) {
    return PointsToPixelsAt(VerticalResolution(dc), quarterPoints);
}

// 40 quarter points at 96 per inch are 960 after the rounding, and 960 / 72 gives 13 pixels.
int PointsToPixelsAt(int resolution, int quarterPoints) {
    // The product of points and resolution is rounded to a whole number; only the last division truncates.
    const i64 product = (Magnitude(quarterPoints) * resolution + kQuartersPerPoint / 2) / kQuartersPerPoint;
    return Clamped(product / kPointsPerInch);
}

int PixelsToPoints(HDC dc, int pixels) {
    return PixelsToPointsAt(VerticalResolution(dc), pixels);
}

int PixelsToPointsAt(int resolution, int pixels) {
    const i64 hundredths = Rescaled(Magnitude(pixels), resolution, kPointsPerInch * kHundredths);
    // Adding 62 carries a fraction of 0.38 or more into the next point: 13 pixels at 96 per inch
    // are 975 hundredths, 1037 with the addition, so 10 points.
    const i64 points = (hundredths + kHundredths - kRoundUpFromHundredths) / kHundredths;
    return Clamped(points * kQuartersPerPoint);
}

int PixelsScaleY(HDC from, HDC to, int pixels) {
    return Convert(Magnitude(pixels), VerticalResolution(from), VerticalResolution(to));
}

int PixelsScaleY2(HDC from, HDC to, int pixels) {
    return -PixelsScaleY(from, to, pixels);
}
