// Lengths as the property pages show them and read them back: thousandths of the unit of measure, which is the
// document unit itself, so 1000 units per inch show inches and 2540 show centimetres.
#pragma once

#include <windows.h>

#include "include/integers.h"

// The value with three decimals and the user's decimal separator ("." unless the profile names another), such as
// 1.500 for 1500 and -0.250 for -250; the edit then takes at most six characters.
void RtcSetDlgItemMeasure(HWND dialog, int item, i32 thousandths);

// What was typed, in thousandths, rounded to a tenth of a thousandth and then cut toward zero: 1.2345 reads as 1234
// and 1.23496 as 1235. Text that is no number reads as 0; a number beyond the range of i32 reads as its nearer end.
i32 RtcGetDlgItemMeasure(HWND dialog, int item);

// x rounded half away from zero to `decimals` places.
double RtcRoundDecimals(double x, int decimals);
