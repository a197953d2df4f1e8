// The find and replace settings of one control, kept between searches in its memory context.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/integers.h"

// None: the dialog was cancelled, so no search follows.
enum class FindDirection : i16 { None, All, Down, Up };

struct FindState {
    HWND Control = nullptr;
    wchar_t* SearchText = nullptr;
    wchar_t* ReplaceText = nullptr;
    u16 Spare = 0;
    FindDirection Direction = FindDirection::None;
    BOOL MatchCase = FALSE;
    BOOL WholeWords = FALSE;
};
static_assert(offsetof(FindState, Direction) == offsetof(FindState, Spare) + sizeof(u16));
static_assert(offsetof(FindState, MatchCase) == offsetof(FindState, Direction) + sizeof(i16));
