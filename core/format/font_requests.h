// The engine's requests for a new current format: part of a described format, or a whole font for the document's
// base entry.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "core/format/char_format.h"
#include "include/font_param.h"

// Applies the parts of `request` that the mask names to the selection, or to the caret's format. False when it is
// refused (no document, a field edited in place, an edit pending, nothing to take) or no font entry can be had.
[[nodiscard]] bool ViewSetFontInfo(Engine& engine, FormatMask mask, const FontParam& request);

// Whether ViewSetFont repaints, and on which device a height in pixels is measured.
enum class FontRedraw : u8 { No, Yes };
enum class FontHeightOn : u8 { Screen, Printer };

// Makes the font the document's base font (entry 0) and the format of the selection or the caret, and measures every
// line again.
void ViewSetFont(Engine& engine, HFONT font, FontRedraw redraw, FontHeightOn heightOn);
