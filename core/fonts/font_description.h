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

// A description read from outside bytes keeps its sizes within what a real font can have: beyond that, measuring and
// drawing go wrong (the most negative height has no magnitude) or never end, and the text would show nothing anyway.
constexpr LONG kLargestFontPixels = 16384;
constexpr LONG kHeaviestWeight = 1000;

inline void BoundOutsideFont(LOGFONTW& font) {
    const auto bound = [](LONG value, LONG low, LONG high) { return value < low ? low : value > high ? high : value; };
    font.lfHeight = bound(font.lfHeight, -kLargestFontPixels, kLargestFontPixels);
    font.lfWidth = bound(font.lfWidth, -kLargestFontPixels, kLargestFontPixels);
    font.lfWeight = bound(font.lfWeight, 0, kHeaviestWeight);
}
