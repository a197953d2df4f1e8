#include "formats/rtf/bridge/rtf_units.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kHalfPointsPerInch = 144;
constexpr i64 kUnitsRoundedTo = 10;

int Clamped(i64 value) {
    constexpr i64 kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Works `convert` on the magnitude of `value` and gives the result the sign of `value`.
template <typename Convert>
int SignSymmetric(int value, Convert convert) {
    const i64 magnitude = convert(std::abs(i64{value}));
    return Clamped(value < 0 ? -magnitude : magnitude);
}

// A length counted `from` to the inch, counted `to` to the inch. The stated form, (v × to × 10 + 5) / (from × 10),
// gives the same: the remainder before the 5 is a multiple of 10 below from × 10, so the 5 never reaches the next
// whole.
int Rescaled(int value, int from, int to) {
    if (from == 0) return 0;
    return SignSymmetric(value, [from, to](i64 magnitude) { return magnitude * to / from; });
}

// The same to the nearest whole, halves away from 0. A field's width goes out and comes back this way: at up to 1440
// pixels to the inch, a twip is no wider than a pixel, so the width comes back as it went.
int RescaledNearest(int value, int from, int to) {
    if (from == 0) return 0;
    return SignSymmetric(value, [from, to](i64 magnitude) { return (magnitude * to + from / 2) / from; });
}

}  // namespace

int TwipsFromUnits(int unit, int units) {
    return Rescaled(units, unit, kTwipsPerInch);
}

int UnitsFromTwips(int unit, int twips) {
    return SignSymmetric(twips, [unit](i64 magnitude) {
        const i64 units = magnitude * unit / kTwipsPerInch;
        return (units + kUnitsRoundedTo / 2) / kUnitsRoundedTo * kUnitsRoundedTo;
    });
}

int HalfPointsFromPixels(const DeviceInfo& device, int pixels) {
    return Rescaled(pixels, device.ResolutionY, kHalfPointsPerInch);
}

int TwipsFromPixelsX(const DeviceInfo& device, int pixels) {
    return RescaledNearest(pixels, device.ResolutionX, kTwipsPerInch);
}

int PixelsFromTwipsInfo(const DeviceInfo& device, int twips) {
    return RescaledNearest(twips, kTwipsPerInch, device.ResolutionX);
}

int PixelsFromTwipsX(HDC dc, int twips) {
    return Rescaled(twips, kTwipsPerInch, GetDeviceCaps(dc, LOGPIXELSX));
}

int PixelsFromTwipsY(HDC dc, int twips) {
    return Rescaled(twips, kTwipsPerInch, GetDeviceCaps(dc, LOGPIXELSY));
}
