// The texts of the cancel dialog: the library's own, and the caller's page format, each filled with one value.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "include/integers.h"

// What a text of the dialog may hold, with its terminator.
constexpr size_t kPrintTextCapacity = 128;
using PrintText = std::array<wchar_t, kPrintTextCapacity>;

// A string of the library's print texts, loaded on first use and kept for the process, so that a caller may keep
// the pointer. Empty when the string is missing.
const wchar_t* PrintString(UINT id);

// `format` with its first "%u" replaced by the number, cut to the capacity. Any other '%' stays as it is, so a
// caller's format can never ask for more values than it is given.
PrintText FormatNumber(std::wstring_view format, u32 number);
// The same with the first "%s" and a text.
PrintText FormatText(std::wstring_view format, std::wstring_view text);
