// Numbers as text and back, with the user's decimal separator.
#pragma once

#include <span>
#include <string_view>

constexpr int kThousandths = 1000;

// Room for any number written here, with its terminator.
constexpr size_t kNumberTextSize = 32;

// The first character of the user's decimal separator, a comma when none is set.
wchar_t DecimalSeparator();

// Both write as much as fits before a terminator, and answer that text.
std::wstring_view IntToText(std::span<wchar_t> buffer, int value);
std::wstring_view FixedToText(std::span<wchar_t> buffer, int whole, int thousandths, int decimals);

struct FixedNumber {
    int Whole = 0;     // at most 65535
    int Fraction = 0;  // scaled to the number of decimals that was asked for

    bool operator==(const FixedNumber&) const = default;
};

// Reads the digits and skips all else, a sign too. With decimals, the first comma or point starts the fraction.
FixedNumber TextToFixed(std::wstring_view text, int decimals);

// Occurrences that do not overlap; -1 when the text or the pattern is empty.
int CountSubstring(std::wstring_view text, std::wstring_view pattern);
