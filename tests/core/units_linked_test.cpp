/*
 * Checks the conversions between device pixels, logical units and font points, using fixed scales
 * for the plain arithmetic and real device contexts for the fonts. The expected values pin down
 * rounding, overflow and zero divisors.
 */
#include <doctest/doctest.h>

#include <climits>

#include "base/gdi.h"
#include "core/units.h"
#include "tests/support/printers.h"

TEST_CASE("conversions truncate towards zero, each along its own axis") {
    constexpr DeviceScale kScale{96, 600, 1500, 6250};
    for (const int sign : {1, -1}) {
        // 9 * 1000 / 96 is 93.75 and becomes 93, or -93 for -9. Going back, 93 gives 8.93 and so
        // 8, which means a round trip can lose a pixel.
        CHECK(DevToUnitsX(1000, kScale, sign * 9) == sign * 93);
        CHECK(DevToUnitsY(2540, kScale, sign * 7) == sign * 29);
        CHECK(UnitsToDevX(1000, kScale, sign * 93) == sign * 8);
        CHECK(UnitsToDevY(2540, kScale, sign * 29700) == sign * 7015);
        // The factors are in thousandths: 3 * 1500 / 1000 is 4.5 and becomes 4.
        CHECK(ScaleByFactorX(kScale, sign * 3) == sign * 4);
        CHECK(ScaleByFactorY(kScale, sign * 3) == sign * 18);
        CHECK(UnscaleByFactorX(kScale, sign * 4) == sign * 2);
        CHECK(UnscaleByFactorY(kScale, sign * 18) == sign * 2);
    }
}

TEST_CASE("conversions neither overflow nor divide by zero") {
    constexpr DeviceScale kScale{600, 600, 6250, 6250};
    // The product before the division is 1.2 * 10^12, too large for 32 bits.
    CHECK(UnitsToDevX(1000, kScale, 2'000'000'000) == 1'200'000'000);
    // Results out of range stop at INT_MAX in either direction, so the lower limit is not INT_MIN.
    CHECK(ScaleByFactorY(kScale, INT_MIN) == -INT_MAX);
    CHECK(UnitsToDevX(0, kScale, 5) == 0);
    CHECK(UnscaleByFactorX({}, 5) == 0);
    CHECK(PixelsToPoints(nullptr, 5) == 0);
}

TEST_CASE("font heights ignore their sign, and points round up from 0.38") {
    const WindowDC screen = ClientDC(nullptr);
    REQUIRE(GetDeviceCaps(screen.Get(), LOGPIXELSY) == 96);
    // Point sizes are in quarters: 44 is 11 points, or 14.67 pixels at 96 per inch.
    CHECK(PointsToPixels(screen.Get(), -44) == 14);
    CHECK(PixelsToPoints(screen.Get(), 15) == 44);   // 11.25 points
    CHECK(PixelsToPoints(screen.Get(), -14) == 44);  // 10.5 points
    CHECK(PixelsScaleY2(screen.Get(), screen.Get(), -13) == -13);
}

TEST_CASE("points round up from 0.38 and not below") {
    const UniqueDC printer(CreateICW(nullptr, kPrinter300, nullptr, nullptr));
    REQUIRE(GetDeviceCaps(printer.Get(), LOGPIXELSY) == 300);
    // 2.40 rounds up to 3 points and 3.36 down to 3, so both give 12 quarters.
    CHECK(PixelsToPoints(printer.Get(), 10) == 12);  // 2.40 points
    CHECK(PixelsToPoints(printer.Get(), 14) == 12);  // 3.36 points
}
