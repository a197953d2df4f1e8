// Lines measured on the reference device, as page breaking and printing see them: heights with the printer's own font
// metrics and line spacing, sums of them for the height messages, and where a line's text starts or a character
// stands in printer pixels, alignment included. The screen's painter does not use these.
#pragma once

#include "core/document/record_ref.h"
#include "core/engine/engine.h"

struct PrintMetrics {
    u32 Height = 0;   // printer pixels: ascent, descent and leading, or the spacing's minimum when that is more
    u16 Surplus = 0;  // what the spacing's minimum adds to the line's own height; printing moves the text down by it
    u16 Ascent = 0;
};

// A hidden line is never printed, a screen-only line only when the view prints those.
bool LineIsPrinted(const Engine& engine, const LineRec& line);

// A line that is not printed measures nothing.
PrintMetrics LineMeasureForPrint(Engine& engine, const LineRec& line);

struct DeviceX {
    i32 X = 0;       // after `count` characters, the alignment offset included
    i32 Offset = 0;  // what right or centred alignment moves the line by
};

// Where the text of the line stands after `count` characters.
DeviceX LineDeviceX(Engine& engine, const LineRef& line, u16 count);

// Heights summed over lines: per line the height and its surplus once more, which the height already holds.
// kHeightOverflow when the sum turns negative.
constexpr i32 kHeightOverflow = -1;

// All lines, the closing line only when it holds more than its end mark.
i32 DocHeightForPrint(Engine& engine);
// The lines from the first of the caret's page up to the caret line, which is left out.
i32 DocHeightFromCaret(Engine& engine);
i32 CaretLineHeight(Engine& engine);
// Where the caret line's text ends, as if it were left-aligned.
i32 CaretLineNaturalWidth(Engine& engine);
