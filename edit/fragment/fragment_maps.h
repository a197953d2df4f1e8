// The document's own indexes for the fonts and colours that a fragment's runs name. The fragment's fonts join the
// font table as they are mapped; colours are only looked up, and one the document lacks becomes colour 0.
#pragma once

#include <optional>
#include <span>

#include "base/host_memory.h"
#include "core/engine/engine.h"
#include "edit/fragment/fragment_layout.h"

class FragmentMaps {
public:
    // Any index of the fragment, known or not, gives an index of the document.
    u16 Font(u16 index) const { return index < fonts_.size() ? fonts_[index] : 0; }
    u8 Colour(u8 index) const;

    // The font of a legacy attribute byte's slot.
    u16 LegacyFont(u8 attribute) const { return Font(static_cast<u16>(attribute >> kLegacySlotShift)); }
    static constexpr u8 LegacyStyle(u8 attribute) { return attribute & kLegacyStyleBits; }

    // Maps every font and colour of the fragment, adding fonts to the table; a font that finds no room there is told
    // to the parent (WLN_FONTTABLEFULL) and maps to 0. The current font and style are as they were afterwards. None
    // when memory for the maps is refused.
    static std::optional<FragmentMaps> Make(Engine& engine, const FragmentHeader& header, std::span<const u8> scrap);

private:
    static constexpr int kLegacySlotShift = 6;
    static constexpr u8 kLegacyStyleBits = 0x3F;

    ColourRule rule_ = ColourRule::ByValue;
    u16 documentColours_ = 0;
    HostVector<u16> fonts_;
    HostVector<u8> colours_;
};
