// The dialog for a document's title, author and other texts, with its dates and versions.
#pragma once

#include <windows.h>

#include <array>

// The caller fills in the engine window.
struct DocInfoDlgBlock {
    HWND Engine = nullptr;
    HFONT Font = nullptr;
};

// Answers 1 for OK and 0 for Cancel.
INT_PTR DocInfoDialogBox(HWND parent, DocInfoDlgBlock* block);

// The values of the regional setting "iDate".
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct DateStyle {
    DateOrder Order;
    wchar_t DateSeparator;
    wchar_t TimeSeparator;
};

// Turns a stored "2026-03-09-03.04.05" into "09.03.2026 03:04:05". A text of another form is only cut to fit.
using DateText = std::array<wchar_t, 80>;
DateText DocInfoFormatDate(const wchar_t* stored, DateStyle style);
