/*
 * Decides which sizes a face is offered in and writes the chosen one into a FontParam. Count, size
 * and selection all ask HasOwnSizes whether the enumerated sizes or the standard table apply, so
 * an index means the same to each of them.
 */
#include "tools/fonts/font_sizes.h"

#include "base/text.h"
#include "tools/dialogs/measure_text.h"

namespace {

constexpr std::array<u16, 16> kStandardPoints = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The first entry speaks for the whole face, and the list must be known to hold one before it is
// read.
bool HasOwnSizes(const FontListCtx& list) {
    return !(list.ReferenceTextCaps & TC_SA_CONTIN) && !list.Sizes.empty() && (list.Sizes[0].Type & RASTER_FONTTYPE);
}

// An index of -1, as a box without a selection gives, ends up at the first size.
size_t OfferedIndex(const FontListCtx& list, int index) {
    return index > 0 && index < OfferedSizeCount(list) ? static_cast<size_t>(index) : 0;
}

// A face that no device knows has no size entries, and is described by its name alone.
LOGFONTW Description(const FontListCtx& list, size_t entry) {
    if (entry < list.Sizes.size()) return list.Sizes[entry].Font;
    LOGFONTW font = {};
    CopyTruncated(font.lfFaceName, TextIn(list.SizedFace));
    return font;
}

// The styles are copied into the new description before it replaces the old one as a whole.
void TakeDescription(FontParam& format, LOGFONTW font) {
    font.lfWeight = format.Font.lfWeight;
    font.lfItalic = format.Font.lfItalic;
    font.lfUnderline = format.Font.lfUnderline;
    font.lfStrikeOut = format.Font.lfStrikeOut;
    format.Font = font;
}

}  // namespace

int OfferedSizeCount(const FontListCtx& list) {
    return static_cast<int>(HasOwnSizes(list) ? list.Sizes.size() : kStandardPoints.size());
}

u16 OfferedSize(const FontListCtx& list, int index) {
    const size_t entry = OfferedIndex(list, index);
    return HasOwnSizes(list) ? list.Sizes[entry].Size : static_cast<u16>(kStandardPoints[entry] * kQuartersPerPoint);
}

void FontSizeSelect(const FontListCtx& list, int index, FontParam& format) {
    if (!HasOwnSizes(list)) return FontSizeSelectTyped(list, OfferedSize(list, index), format);
    // An enumerated size keeps the exact height that the device reported, with no conversion from
    // points.
    TakeDescription(format, Description(list, OfferedIndex(list, index)));
    format.Size = OfferedSize(list, index);
}

void FontSizeSelectTyped(const FontListCtx& list, u16 size, FontParam& format) {
    TakeDescription(format, Description(list, 0));
    format.Size = size;
    // Must follow TakeDescription, which brings in the height of the first entry.
    format.Font.lfHeight = QuarterPointsToPixels(list.Density(list.SizePass), size);
}
