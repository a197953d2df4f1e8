// The character format that the engine, the font dialog, the icon bar and the host exchange by pointer.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/integers.h"

constexpr int kQuartersPerPoint = 4;

#pragma pack(push, 2)
struct FontParam {
    u16 Size = 0;  // quarter points; 0 when the height of the description gives the size
    LOGFONTW LogFont = {};
    COLORREF Color = 0;
};
#pragma pack(pop)

static_assert(sizeof(FontParam) == 98 && offsetof(FontParam, LogFont) == 2 && offsetof(FontParam, Color) == 94);
