/*
 * Converts between thousandths and the text of an edit box. Writing puts a sign, the whole part,
 * the profile's separator and three decimals together; reading runs the text through the host's
 * normalizer before wcstod parses it, then rounds, cuts and clamps the product into i32.
 */
#include "host/sheets/lengths.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>

#include "include/host_shared.h"

namespace {

constexpr i32 kScale = 1000;
constexpr int kSeparatorLength = 20;
constexpr int kShownLength = 6;
// Longer input is cut off before it is read.
constexpr int kTypedLength = 11;
// The read value is rounded at this decimal before it is cut to whole thousandths.
constexpr int kReadDecimals = 1;

using Separator = std::array<wchar_t, kSeparatorLength + 1>;

Separator DecimalSeparator() {
    Separator separator{};
    GetProfileStringW(L"intl", L"sDecimal", L".", separator.data(), static_cast<DWORD>(separator.size()));
    return separator;
}

// The magnitudes are written after one sign, so that -250 does not come out as 0.-250.
std::array<wchar_t, 48> MeasureText(i32 thousandths) {
    // Widened before the sign is dropped, because the lowest i32 has no positive counterpart:
    // -2147483648 gives 2147483 and 648.
    const i64 magnitude = std::llabs(i64{thousandths});
    std::array<wchar_t, 48> text{};
    wsprintfW(text.data(), L"%s%d%s%3.3d", thousandths < 0 ? L"-" : L"", static_cast<int>(magnitude / kScale),
              DecimalSeparator().data(), static_cast<int>(magnitude % kScale));
    return text;
}

i32 Clamped(double value) {
    // wcstod accepts "nan", which would pass both range tests below and reach a cast that is
    // undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<i32>::min();
    constexpr double kHighest = std::numeric_limits<i32>::max();
    if (value <= kLowest) return std::numeric_limits<i32>::min();
    if (value >= kHighest) return std::numeric_limits<i32>::max();
    return static_cast<i32>(value);
}

}  // namespace

void RtcSetDlgItemMeasure(HWND dialog, int item, i32 thousandths) {
    SetDlgItemTextW(dialog, item, MeasureText(thousandths).data());
    SendDlgItemMessageW(dialog, item, EM_LIMITTEXT, kShownLength, 0);
}

i32 RtcGetDlgItemMeasure(HWND dialog, int item) {
    std::array<wchar_t, kTypedLength + 1> text{};
    GetDlgItemTextW(dialog, item, text.data(), static_cast<int>(text.size()));
    HostShrNormalizeDecimal(text.data());
    // A product that binary arithmetic leaves at 1000.9999999 becomes 1001 before trunc can lose a
    // thousandth.
    const double tenths = RtcRoundDecimals(std::wcstod(text.data(), nullptr) * kScale, kReadDecimals);
    return Clamped(std::trunc(tenths));
}

double RtcRoundDecimals(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale;
    // Each sign needs its own direction: -0.25 to one place scales to -2.5, and ceil(-3.0) gives
    // -0.3, where floor(-2.0) would give -0.2.
    return (scaled >= 0 ? std::floor(scaled + 0.5) : std::ceil(scaled - 0.5)) / scale;
}
