// The height of a line on the screen: the tallest of its runs, raised for super- and subscript, for wider line spacing
// and for a manual page break after it.
#pragma once

#include <string_view>

#include "core/document/record_ref.h"
#include "core/fonts/font_rec.h"
#include "core/measure/run_measure.h"
#include "include/font_param.h"

// Sets the line's ascent and descent and answers how much its height changed. A line without runs stays as it is.
int LineCalcHeight(Engine& engine, LineRec& line);

// What 1.5 or double spacing adds above a line whose ascent and descent are as they are now.
int LineExtraSpacing(const EngineView& view, const LineRec& line);

struct TextExtent {
    PixelPair Width;   // of the widest line
    PixelPair Height;  // of all lines
    int Lines = 1;
};

// The extent of a text in one font, its lines ended by CR and wrapped at `wrapWidth` device pixels when that is not 0.
// A line takes at least one character, however narrow the wrap width.
TextExtent TextExtentMultiLine(Engine& engine, const FontRec& font, std::wstring_view text, Flags<CharStyle> styles,
                               int wrapWidth);
