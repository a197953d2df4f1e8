// Changing the character format of text: a masked request applied to one run, a stretch of a line, the selection or
// the caret's current format.
#pragma once

#include "core/engine/engine.h"
#include "include/font_param.h"

// Which parts of a FontParam apply, and what its lfHeight is measured in when its size is 0.
struct FormatMask {
    Flags<FormatPart> Parts;
    FontSizeMode SizeMode = FontSizeMode::ScreenPixels;

    // The low four bits are the size mode; 0 and 1 are pixels, anything else quarter points.
    static FormatMask FromWord(u16 word);
    bool Takes(FormatPart part) const { return Parts.Has(part); }
    bool TakesWholeFont() const { return Parts.HasAll({FormatPart::Face, FormatPart::Size}); }
};

// A run's format after the request: its font entry and style, and the colour when the mask takes it. False when no
// font entry can be found or added.
[[nodiscard]] bool RunApplyCharFormat(Engine& engine, FormatMask mask, const FontParam* request, CharFormat& format);

// Applies the request to the characters [from, to) of a line, splitting runs at both ends and joining runs that come
// to share a format. False, with WLN_FONTTABLEFULL sent for a font that cannot be had, on failure.
[[nodiscard]] bool RangeApplyCharFormat(Engine& engine, LineAddr line, u16 from, u16 to, FormatMask mask,
                                        const FontParam* request);

// Applies the request to every line of the selection, under the wait cursor. False on the first failure.
[[nodiscard]] bool SelectionApplyCharFormat(Engine& engine, FormatMask mask, const FontParam* request);

// Without a selection an input field at the caret takes the request as well. False when the font table is full, which
// the caller tells the parent.
[[nodiscard]] bool CaretFieldApplyCharFormat(Engine& engine, FormatMask mask, const FontParam* request);
