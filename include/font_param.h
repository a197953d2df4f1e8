// The character format as it travels between the engine, the icon bar, the font dialog and the control.
#pragma once

#include <windows.h>

#include "include/integers.h"

// The style bits of WLM_SETCHARSTYLE and WLM_GETCHARSTYLE; runs, fragments and files keep the same byte.
enum class CharStyle : u8 {
    Bold = 0x01,
    Underline = 0x02,
    Italic = 0x04,
    StrikeOut = 0x08,
    Subscript = 0x10,
    Superscript = 0x20,
};

// The parts of a FontParam that WLM_SETCHARFORMATEX applies. The low four bits of its mask are a FontSizeMode.
enum class FormatPart : u8 {
    Style = 0x10,
    Color = 0x20,
    Face = 0x40,
    Size = 0x80,
};

// What lfHeight is measured in.
enum class FontSizeMode : u8 { ScreenPixels, DevicePixels, QuarterPoints };

// In place of a font or colour index: the one at the caret. Only the low 16 bits of the argument count.
constexpr u16 kCurrentIndex = 0xFFFF;

constexpr int kQuartersPerPoint = 4;

// Packed, so its members are not naturally aligned; both targets allow that.
#pragma pack(push, 2)
struct FontParam {
    u16 Size;  // quarter points; 0: take it from Font.lfHeight
    LOGFONTW Font;
    COLORREF Color;
};
#pragma pack(pop)
static_assert(sizeof(FontParam) == 98);
