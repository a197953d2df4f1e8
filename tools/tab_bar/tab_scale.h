// Converts between a tab bar's pixels and document units, and snaps positions to its grid.
#pragma once

#include <algorithm>

#include "include/integers.h"

struct TabScale {
    static constexpr int kInchUnit = 1000;
    static constexpr int kMetricUnit = 2540;

    int PixelsPerInch = 0;
    int UnitsPerInch = kMetricUnit;

    // Far outside any window, and small enough that sums of a few such numbers cannot overflow.
    static int Bounded(i64 number) {
        constexpr i64 kLimit = 1 << 28;
        return static_cast<int>(std::clamp(number, -kLimit, kLimit));
    }

    int ToUnits(int pixels) const { return Bounded(i64{pixels} * UnitsPerInch / PixelsPerInch); }
    int ToPixels(int units) const { return Bounded(i64{units} * PixelsPerInch / UnitsPerInch); }

    // The nearest sixteenth of an inch or quarter of a centimetre, counted from the last whole one.
    int Snapped(int units) const {
        constexpr int kWhole = 1000;
        const int step = StepInTenths();
        const int rest = units % kWhole;
        return units - rest + (step / 2 + rest * 10) / step * step / 10;
    }

private:
    int StepInTenths() const {
        constexpr int kSixteenthInch = 625;
        constexpr int kQuarterCentimetre = 2500;
        if (UnitsPerInch == kInchUnit) return kSixteenthInch;
        return UnitsPerInch == kMetricUnit ? kQuarterCentimetre : UnitsPerInch;
    }
};
