// Lengths and font sizes as the user reads and types them, with the user's decimal separator.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

// Both parts of a negative number are negative: -1,25 with two digits is {-1, -25}.
struct Measure {
    int Whole = 0;
    int Fraction = 0;
};

// Terminated, and long enough for any Measure.
using MeasureText = std::array<wchar_t, 24>;

// `digits` is the number of decimals, 0 to 9.
MeasureText MeasureFormat(Measure measure, int digits);

// Further decimals are cut off, and characters that belong to no number are skipped.
Measure MeasureParse(std::wstring_view text, int digits);

// A length in document units shows as thousandths, which makes inches of one unit and centimetres of the other.
MeasureText LengthFormat(int units);
int LengthParse(std::wstring_view text);
void DlgSetItemMeasure(HWND dialog, int item, int units);
int DlgGetItemMeasure(HWND dialog, int item);

// Shows what was typed into the item in its normal form.
void DlgNormalizeItemMeasure(HWND dialog, int item);

// 42 quarter points are "10,50", and 40 are "10". Parsing rounds to the nearest quarter.
MeasureText FontSizeFormat(int quarterPoints);
int FontSizeParse(std::wstring_view text);

int QuarterPointsToPixels(int pixelsPerInch, int quarterPoints);

// b x c / a in tenths, plus five tenths, cut to a whole; 0 when a is 0.
int MulDivRound(int a, int b, int c);

// The decimal number at the start of the text, after any blanks; 0 when there is none.
int DlgTextToLong(std::wstring_view text);
