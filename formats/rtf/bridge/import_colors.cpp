#include "formats/rtf/bridge/import_colors.h"

#include <algorithm>
#include <limits>

#include "core/format/color_table.h"
#include "core/upcalls.h"

namespace {

// The engine's colour for text whose RTF colour is unknown: the first entry of the document's table.
constexpr u8 kUnsetColor = 0;
// A COLORREF's red, green and blue bytes; the top one says how a palette takes it, which the table does not keep.
constexpr COLORREF kRgbBits = 0xFFFFFF;

// The square of the distance of two colours in RGB.
int Distance(COLORREF one, COLORREF other) {
    const int red = GetRValue(one) - GetRValue(other);
    const int green = GetGValue(one) - GetGValue(other);
    const int blue = GetBValue(one) - GetBValue(other);
    return red * red + green * green + blue * blue;
}

// On a display of many colours none looks like another, so the display finds only exact ones: then the entry
// nearest in RGB serves, since dark red is nearer red than black.
int NearestIndex(Engine& engine, COLORREF color) {
    const int shown = ColorFindIndex(engine, color);
    if (shown >= 0) return shown;
    const std::span<const COLORREF> colors = engine.Doc.Colors.Span();
    if (colors.empty()) return kUnsetColor;
    const auto nearest = std::ranges::min_element(
        colors, [color](COLORREF one, COLORREF other) { return Distance(one, color) < Distance(other, color); });
    return static_cast<int>(nearest - colors.begin());
}

}  // namespace

bool ImportColorTableBegin(Engine& engine, const RtfImportState& state) {
    return state.Flags.Has(ImportFlag::Insert) || ColorTableReset(engine);
}

bool ImportColorAdd(Engine& engine, RtfImportState& state, const CvColorEntry& entry) {
    if (entry.Index < 0 || entry.Index > std::numeric_limits<u16>::max()) return false;
    const auto index = static_cast<u16>(entry.Index);
    if (index >= state.ColorMap.size() && !state.ColorMap.Resize(size_t{index} + 1)) return false;
    state.HighestColor = std::max(state.HighestColor, index);
    const int nearest = NearestIndex(engine, entry.Color & kRgbBits);
    state.ColorMap[index] = static_cast<u8>(std::clamp(nearest, 0, 0xFF));
    return true;
}

u8 ImportColorMap(const RtfImportState& state, int index) {
    if (index < 0 || static_cast<size_t>(index) >= state.ColorMap.size()) return kUnsetColor;
    return state.ColorMap[static_cast<size_t>(index)];
}
