/*
 * Formats numbers in a zeroed local array, then copies what fits to the caller's buffer, and reads
 * numbers back digit by digit. FixedToText writes the user's separator, while TextToFixed takes a
 * comma or a point whatever that setting is. Reading has no failure result: text without digits
 * gives zeros.
 */
#include "core/number_text.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "base/text.h"

namespace {

constexpr int kRadix = 10;
constexpr int kMaxWhole = 0xFFFF;
constexpr wchar_t kSeparators[] = L".,";
constexpr wchar_t kDefaultSeparator[] = L",";

// In single precision this is slightly too large, which makes a half round up.
constexpr double kOneThousandth = 0.001F;

using NumberText = std::array<wchar_t, kNumberTextSize>;

// The answer points into `buffer`, because `text` is gone once the calling function returns.
std::wstring_view Deliver(std::span<wchar_t> buffer, const NumberText& text) {
    return {buffer.data(), CopyTruncated(buffer, TextIn(text))};
}

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

int WholeIn(std::wstring_view text) {
    int whole = 0;
    for (const wchar_t character : text) {
        // Capping at each digit keeps the product far from overflow: "70000" reaches 7000, then
        // 70000, which becomes 65535.
        if (IsDigit(character)) whole = std::min(whole * kRadix + (character - L'0'), kMaxWhole);
    }
    return whole;
}

// Missing digits count as zeros and surplus ones are dropped without rounding: with three decimals
// ",5" gives 500, with two ",349" gives 34.
int FractionIn(std::wstring_view text, int decimals) {
    int fraction = 0;
    auto next = text.begin();
    for (int place = 0; place < decimals; ++place) {
        next = std::find_if(next, text.end(), IsDigit);
        fraction = fraction * kRadix + (next == text.end() ? 0 : *next++ - L'0');
    }
    return fraction;
}

}  // namespace

std::wstring_view IntToText(std::span<wchar_t> buffer, int value) {
    NumberText text{};
    _ltow(value, text.data(), kRadix);
    return Deliver(buffer, text);
}

std::wstring_view FixedToText(std::span<wchar_t> buffer, int whole, int thousandths, int decimals) {
    NumberText text{};
    // 2 and 125 thousandths make about 2.125000006, so two decimals give 2.13. The last element
    // stays zero as the terminator.
    _snwprintf(text.data(), text.size() - 1, L"%.*f", decimals, whole + thousandths * kOneThousandth);
    const size_t separator = TextIn(text).find_first_of(kSeparators);
    if (separator != std::wstring_view::npos) text[separator] = DecimalSeparator();
    return Deliver(buffer, text);
}

FixedNumber TextToFixed(std::wstring_view text, int decimals) {
    // Without decimals a separator is skipped like any other character: "1.234" reads as 1234, but
    // with two decimals as 1 and 23.
    const size_t separator = decimals > 0 ? std::min(text.find_first_of(kSeparators), text.size()) : text.size();
    return {WholeIn(text.substr(0, separator)), FractionIn(text.substr(separator), decimals)};
}

int CountSubstring(std::wstring_view text, std::wstring_view pattern) {
    if (text.empty() || pattern.empty()) return -1;
    int count = 0;
    for (size_t at = text.find(pattern); at != text.npos; at = text.find(pattern, at + pattern.size())) ++count;
    return count;
}

wchar_t DecimalSeparator() {
    NumberText setting{};
    GetProfileStringW(L"intl", L"sDecimal", kDefaultSeparator, setting.data(), kNumberTextSize);
    // The default passed above serves a missing entry, this one an entry that is empty.
    return setting.front() ? setting.front() : kDefaultSeparator[0];
}
