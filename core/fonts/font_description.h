// The description inside a FontParam, which is packed, so its LOGFONTW is not aligned: it is copied out and in whole.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstring>

#include "include/font_param.h"

inline LOGFONTW DescriptionOf(const FontParam& param) {
    LOGFONTW font;
    std::memcpy(&font, reinterpret_cast<const BYTE*>(&param) + offsetof(FontParam, Font), sizeof font);
    return font;
}

inline void SetDescription(FontParam& param, const LOGFONTW& font) {
    std::memcpy(reinterpret_cast<BYTE*>(&param) + offsetof(FontParam, Font), &font, sizeof font);
}
