/*
 * Checks the conversions between twips, document units, pixels and half points. The functions
 * differ in their first argument, so small wrappers bring them to one Conversion signature and a
 * single table can run them by value. A round trip over 2001 pixel widths and a check against two
 * printer contexts follow.
 */
#include <doctest/doctest.h>

#include <climits>

#include "base/gdi.h"
#include "formats/rtf/bridge/rtf_units.h"
#include "tests/support/printers.h"

namespace {

// A conversion with what it depends on (units per inch, or a resolution) as its first argument.
using Conversion = int (*)(int, int);

// Both axes get the same resolution, which has to fit 16 bits.
DeviceInfo DeviceAt(int resolution) {
    DeviceInfo device;
    device.ResolutionX = static_cast<u16>(resolution);
    device.ResolutionY = static_cast<u16>(resolution);
    return device;
}

constexpr Conversion kTwipsFromUnits = TwipsFromUnits;
constexpr Conversion kTwipsFromUnitsY = TwipsFromUnitsY;
constexpr Conversion kUnitsFromTwips = UnitsFromTwips;
// A lambda without captures turns into a plain function pointer, so the resolution comes in as an
// argument and the device is built anew in the call.
constexpr Conversion kHalfPointsFromPixels = [](int resolution, int pixels) {
    return HalfPointsFromPixels(DeviceAt(resolution), pixels);
};
constexpr Conversion kTwipsFromPixelsX = [](int resolution, int pixels) {
    return TwipsFromPixelsX(DeviceAt(resolution), pixels);
};
constexpr Conversion kPixelsFromTwipsInfo = [](int resolution, int twips) {
    return PixelsFromTwipsInfo(DeviceAt(resolution), twips);
};

}  // namespace

TEST_CASE(
    "RTF lengths truncate toward 0 on the magnitude, field widths round, and units go to the nearest multiple of 10") {
    struct Case {
        const char* Name;
        Conversion Convert;
        int PerInch;
        int Value;
        int Expected;
    };
    // Three kinds of rounding meet here. At 2540 units an inch, 3 units are 3 * 1440 / 2540 = 1.70
    // twips and are cut to 1; 3 twips are 5.29 units and go to 10; 7 pixels at 300 are 33.6 twips
    // and go to 34. A unit or resolution of 0 gives 0 instead of a division, and INT_MIN ends at
    // -INT_MAX, the mirror of the positive limit.
    constexpr Case kCases[] = {
        {"an inch in thousandths", kTwipsFromUnits, 1000, 1000, 1440},
        {"an inch in hundredths of a millimetre", kTwipsFromUnits, 2540, 2540, 1440},
        {"a quarter inch", kTwipsFromUnits, 2540, 635, 360},
        {"1.70 twips", kTwipsFromUnits, 2540, 3, 1},
        {"-1.70 twips, not -2", kTwipsFromUnits, 2540, -3, -1},
        {"exactly -72 twips", kTwipsFromUnits, 2540, -127, -72},
        {"no unit", kTwipsFromUnits, 0, 500, 0},
        {"beyond an int", kTwipsFromUnits, 1000, 2'000'000'000, INT_MAX},
        {"beyond an int, negative", kTwipsFromUnits, 1000, INT_MIN, -INT_MAX},
        {"vertical", kTwipsFromUnitsY, 2540, 635, 360},

        {"an inch to hundredths", kUnitsFromTwips, 2540, 1440, 2540},
        {"half an inch", kUnitsFromTwips, 2540, 720, 1270},
        {"5.29 units round up to 10", kUnitsFromTwips, 2540, 3, 10},
        {"-5.29 units round to -10", kUnitsFromTwips, 2540, -3, -10},
        {"3.53 units round down to 0", kUnitsFromTwips, 2540, 2, 0},
        {"69.4 thousandths", kUnitsFromTwips, 1000, 100, 70},
        {"-69.4 thousandths", kUnitsFromTwips, 1000, -100, -70},
        {"64.6 thousandths", kUnitsFromTwips, 1000, 93, 60},
        {"no unit", kUnitsFromTwips, 0, 720, 0},

        {"an inch of pixels", kHalfPointsFromPixels, 600, 600, 144},
        {"50 pixels", kHalfPointsFromPixels, 600, 50, 12},
        {"-50 pixels", kHalfPointsFromPixels, 600, -50, -12},
        {"3.36 half points", kHalfPointsFromPixels, 300, 7, 3},
        {"-0.48 half points", kHalfPointsFromPixels, 300, -1, 0},
        {"no resolution", kHalfPointsFromPixels, 0, 10, 0},

        {"an inch of pixels", kTwipsFromPixelsX, 600, 600, 1440},
        {"100 screen pixels", kTwipsFromPixelsX, 96, 100, 1500},
        {"33.6 twips round up", kTwipsFromPixelsX, 300, 7, 34},
        {"508.8 twips round up", kTwipsFromPixelsX, 600, 212, 509},
        {"-508.8 twips", kTwipsFromPixelsX, 600, -212, -509},

        {"an inch of twips", kPixelsFromTwipsInfo, 600, 1440, 600},
        {"66.7 pixels round up", kPixelsFromTwipsInfo, 96, 1000, 67},
        {"-416.7 pixels", kPixelsFromTwipsInfo, 600, -1000, -417},
        {"0.93 pixels", kPixelsFromTwipsInfo, 96, 14, 1},
        {"0.47 pixels", kPixelsFromTwipsInfo, 96, 7, 0},
        {"no resolution", kPixelsFromTwipsInfo, 0, 1440, 0},
    };
    for (const Case& item : kCases) {
        CAPTURE(item.Name);
        CHECK(item.Convert(item.PerInch, item.Value) == item.Expected);
    }
}

TEST_CASE("a field's width in pixels comes back from twips as it went, at any resolution up to one pixel a twip") {
    for (const int resolution : {72, 96, 300, 600, 1440}) {
        CAPTURE(resolution);
        for (int pixels = 0; pixels <= 2000; ++pixels) {
            CAPTURE(pixels);
            // Rounding moves the width by at most half a twip, which is no more than half a pixel
            // while a pixel is at least one twip: 7 pixels at 300 become 34 twips, and those are
            // 7.08 pixels, again 7.
            REQUIRE(kPixelsFromTwipsInfo(resolution, kTwipsFromPixelsX(resolution, pixels)) == pixels);
        }
    }
}

TEST_CASE("twips become pixels of a device context by its own resolution on each axis") {
    const UniqueDC fine(CreateICW(nullptr, kPrinter600, nullptr, nullptr));
    const UniqueDC coarse(CreateICW(nullptr, kPrinter300, nullptr, nullptr));
    // An information context is enough to read a resolution. The expected pixels below hold just
    // for these two values, so another resolution stops the test here.
    REQUIRE(GetDeviceCaps(fine.Get(), LOGPIXELSX) == 600);
    REQUIRE(GetDeviceCaps(coarse.Get(), LOGPIXELSY) == 300);
    // Cut, not rounded: 1000 * 600 / 1440 is 416.67, where PixelsFromTwipsInfo goes to 417.
    CHECK(PixelsFromTwipsX(fine.Get(), 1000) == 416);
    CHECK(PixelsFromTwipsY(fine.Get(), -1440) == -600);
    CHECK(PixelsFromTwipsX(coarse.Get(), -1000) == -208);
    CHECK(PixelsFromTwipsY(coarse.Get(), 15) == 3);
}
