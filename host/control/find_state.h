// The find and replace settings of one control, kept between searches in its memory context.
#pragma once

#include <windows.h>

#include "include/integers.h"

enum class FindDirection : u32 { None, All, Down, Up };

struct FindState {
    HWND Control = nullptr;
    wchar_t* SearchText = nullptr;
    wchar_t* ReplaceText = nullptr;
    FindDirection Direction = FindDirection::None;
    BOOL MatchCase = FALSE;
    BOOL WholeWords = FALSE;
};
