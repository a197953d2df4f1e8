#include "tools/dialogs/measure_text.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <limits>

#include "include/font_param.h"

namespace {

constexpr int kLengthDigits = 3;
constexpr int kLengthScale = 1000;
constexpr int kFontSizeDigits = 2;
constexpr int kHundredthsPerQuarter = 25;
constexpr int kPointsPerInch = 72;
constexpr int kMaxItemText = 60;

wchar_t DecimalSeparator() {
    wchar_t text[4]{};
    GetProfileStringW(L"intl", L"sDecimal", L",", text, std::size(text));
    return text[0] ? text[0] : L',';
}

// Far too many digits give the largest number, not one that has wrapped round into the plausible. It leaves
// room to add two lengths.
int Saturated(i64 value) {
    constexpr i64 kLargest = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

// The number that the first `maxDigits` digits of the text make, and how many there were.
struct Digits {
    int Value = 0;
    int Count = 0;
};

Digits DigitsOf(std::wstring_view text, int maxDigits = std::numeric_limits<int>::max()) {
    Digits digits;
    for (const wchar_t character : text) {
        if (character < L'0' || character > L'9' || digits.Count == maxDigits) continue;
        digits = {Saturated(i64{digits.Value} * 10 + (character - L'0')), digits.Count + 1};
    }
    return digits;
}

}  // namespace

MeasureText MeasureFormat(Measure measure, int digits) {
    MeasureText text{};
    if (measure.Fraction == 0 && digits == 0) {
        std::swprintf(text.data(), text.size(), L"%d", measure.Whole);
        return text;
    }
    const wchar_t* sign = measure.Whole == 0 && measure.Fraction < 0 ? L"-" : L"";
    std::swprintf(text.data(), text.size(), L"%ls%d%lc%0*d", sign, measure.Whole, DecimalSeparator(), digits,
                  std::abs(measure.Fraction));
    return text;
}

Measure MeasureParse(std::wstring_view text, int digits) {
    const size_t split = std::min(digits > 0 ? text.find(DecimalSeparator()) : text.npos, text.size());
    const std::wstring_view whole = text.substr(0, split);
    Digits fraction = DigitsOf(text.substr(split), digits);
    for (; fraction.Count < digits; ++fraction.Count) fraction.Value *= 10;
    const int sign = whole.find(L'-') == whole.npos ? 1 : -1;
    return {sign * DigitsOf(whole).Value, sign * fraction.Value};
}

MeasureText LengthFormat(int units) {
    return MeasureFormat({units / kLengthScale, units % kLengthScale}, kLengthDigits);
}

int LengthParse(std::wstring_view text) {
    const Measure measure = MeasureParse(text, kLengthDigits);
    return Saturated(i64{measure.Whole} * kLengthScale + measure.Fraction);
}

void DlgSetItemMeasure(HWND dialog, int item, int units) {
    SetDlgItemTextW(dialog, item, LengthFormat(units).data());
}

int DlgGetItemMeasure(HWND dialog, int item) {
    wchar_t text[kMaxItemText + 1]{};
    GetDlgItemTextW(dialog, item, text, std::size(text));
    return LengthParse(text);
}

void DlgNormalizeItemMeasure(HWND dialog, int item) {
    DlgSetItemMeasure(dialog, item, DlgGetItemMeasure(dialog, item));
}

MeasureText FontSizeFormat(int quarterPoints) {
    const int hundredths = quarterPoints % kQuartersPerPoint * kHundredthsPerQuarter;
    return MeasureFormat({quarterPoints / kQuartersPerPoint, hundredths}, hundredths ? kFontSizeDigits : 0);
}

int FontSizeParse(std::wstring_view text) {
    const Measure points = MeasureParse(text, kFontSizeDigits);
    const int quarters = (std::max(points.Fraction, 0) + kHundredthsPerQuarter / 2) / kHundredthsPerQuarter;
    return Saturated(i64{points.Whole} * kQuartersPerPoint + quarters);
}

int QuarterPointsToPixels(int pixelsPerInch, int quarterPoints) {
    const i64 tenths = i64{pixelsPerInch} * quarterPoints * 10 / kQuartersPerPoint / kPointsPerInch;
    return Saturated((tenths + 5) / 10);
}

int MulDivRound(int a, int b, int c) {
    if (a == 0) return 0;
    // In tenths, and rounded up from five tenths as integer division leaves it; a quotient beyond any int
    // saturates before it is scaled.
    const i64 product = i64{b} * c;
    constexpr i64 kLargest = std::numeric_limits<int>::max();
    const i64 quotient = std::clamp(product / a, -kLargest, kLargest);
    const i64 tenths = quotient * 10 + product % a * 10 / a;
    return Saturated((tenths + 5) / 10);
}

int DlgTextToLong(std::wstring_view text) {
    const size_t start = std::min(text.find_first_not_of(L" \t"), text.size());
    text.remove_prefix(start);
    const bool negative = !text.empty() && text.front() == L'-';
    if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) text.remove_prefix(1);
    const size_t digits = std::min(text.find_first_not_of(L"0123456789"), text.size());
    const int value = DigitsOf(text.substr(0, digits)).Value;
    return negative ? -value : value;
}
