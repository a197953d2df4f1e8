#include "edit/fragment/fragment_maps.h"

#include <algorithm>

#include "base/scoped.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_table.h"
#include "core/measure/legacy_colour.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

constexpr u8 kSlotUsed = 1;

// A full table is told to the parent, and the font's text takes font 0.
u16 FindOrAdd(Engine& engine, const FontParam& param, Flags<CharStyle> variant, FontSizeMode mode) {
    const u16 found = FontTableFindOrAdd(engine, &param, variant, mode);
    if (found != kFontFailed) return found;
    NotifyParent(engine, WLN_FONTTABLEFULL);
    return 0;
}

// A size in quarter points decides the height; without one the height is in pixels of the writer's device.
u16 MapEntry(Engine& engine, ByteReader& entry) {
    FontParam param{.Size = entry.U16(), .Font = {}, .Color = 0};
    entry.Skip(2);
    const LOGFONTW font = ReadLogFont(entry);
    param.Font = font;
    const u8 style = entry.U8();
    engine.View.CurStyle = style;
    FontSizeMode mode = FontSizeMode::DevicePixels;
    if (param.Size != 0) {
        param.Font.lfHeight = param.Size;
        mode = FontSizeMode::QuarterPoints;
    }
    return FindOrAdd(engine, param, Flags<CharStyle>::FromBits(style).Only(kVariantStyles), mode);
}

u16 MapLegacySlot(Engine& engine, ByteReader& slot) {
    if (slot.U8() != kSlotUsed) return 0;
    // Read apart from the packed record, whose description is not aligned for its fields.
    const LOGFONTW font = ReadLogFont(slot);
    const FontParam param{.Size = 0, .Font = font, .Color = 0};
    return FindOrAdd(engine, param, {}, FontSizeMode::DevicePixels);
}

bool MapFonts(Engine& engine, const FragmentHeader& header, std::span<const u8> scrap, HostVector<u16>& fonts) {
    EngineView& view = engine.View;
    const auto font = Override(view.CurFont, view.CurFont);
    const auto style = Override(view.CurStyle, view.CurStyle);
    const size_t size = header.Legacy ? kLegacyFontSlotSize : FragmentFontEntry::Size;
    for (size_t index = 0; index < header.Fonts; ++index) {
        ByteReader entry(scrap.subspan(header.FontsAt + index * size, size));
        const u16 mapped = header.Legacy ? MapLegacySlot(engine, entry) : MapEntry(engine, entry);
        if (!fonts.Append(mapped)) return false;
        if (EngineGone(engine)) return true;
    }
    return true;
}

// The first entry of the document's table with the same value; 0 for none.
u8 ColourByValue(const EngineDoc& doc, COLORREF colour) {
    const auto found = std::ranges::find(doc.Colors, colour);
    const size_t index = static_cast<size_t>(found - doc.Colors.begin());
    return found != doc.Colors.end() && index <= UINT8_MAX ? static_cast<u8>(index) : 0;
}

bool MapColours(Engine& engine, const FragmentHeader& header, std::span<const u8> scrap, HostVector<u8>& colours) {
    if (header.Colour != ColourRule::ByValue) return true;
    ByteReader reader(scrap.subspan(header.ColoursAt, size_t{header.Colours} * sizeof(COLORREF)));
    for (u16 index = 0; index < header.Colours; ++index) {
        if (!colours.Append(ColourByValue(engine.Doc, reader.U32()))) return false;
    }
    return true;
}

}  // namespace

u8 FragmentMaps::Colour(u8 index) const {
    switch (rule_) {
    case ColourRule::ByValue: return index < colours_.size() ? colours_[index] : 0;
    case ColourRule::ByIndex: break;
    case ColourRule::Legacy: MapLegacyCode(index); break;
    }
    return index < documentColours_ ? index : 0;
}

std::optional<FragmentMaps> FragmentMaps::Make(Engine& engine, const FragmentHeader& header,
                                               std::span<const u8> scrap) {
    FragmentMaps maps;
    maps.rule_ = header.Colour;
    maps.documentColours_ = engine.Doc.ColorCount();
    if (!MapFonts(engine, header, scrap, maps.fonts_) || !MapColours(engine, header, scrap, maps.colours_)) {
        return std::nullopt;
    }
    return maps;
}
