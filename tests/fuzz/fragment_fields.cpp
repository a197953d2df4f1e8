#include "tests/fuzz/fragment_fields.h"

#include "base/byte_reader.h"
#include "edit/fragment/fragment.h"

namespace {

// In a LOGFONTW: the five LONGs from lfHeight to lfWeight, then the bytes from lfItalic to lfPitchAndFamily in two
// words.
constexpr u32 kLogFontFields[] = {0, 4, 8, 12, 16, 20, 24};

// The layout before the kind had a byte of its own: font count at 44, entries from 48.
constexpr u32 kOldFontCount = 44;
constexpr u32 kOldFonts = 48;

// The legacy layout: a 10-byte header with the line count at 2, then four slots of a used byte and a LOGFONTW.
constexpr u32 kLegacyLineCount = 2;
constexpr u32 kLegacySlots = 10;
constexpr u32 kLegacySlotSize = 93;
constexpr u32 kLegacySlotCount = 4;

u16 U16At(std::span<const u8> scrap, size_t at) {
    ByteReader reader(scrap);
    reader.Seek(at);
    return reader.U16();
}

void AddFontEntry(std::vector<u32>& fields, u32 entry) {
    fields.push_back(entry);  // size in quarter points
    for (const u32 field : kLogFontFields) fields.push_back(entry + 4 + field);
    fields.push_back(entry + 96);  // style variant
}

std::vector<u32> LegacyFields() {
    std::vector<u32> fields{kLegacyLineCount};
    for (u32 slot = 0; slot < kLegacySlotCount; ++slot) {
        const u32 at = kLegacySlots + slot * kLegacySlotSize;
        fields.push_back(at);
        for (const u32 field : kLogFontFields) fields.push_back(at + 1 + field);
    }
    return fields;
}

std::vector<u32> MarkedFields(std::span<const u8> scrap) {
    std::vector<u32> fields;
    for (u32 slot = FragmentScrap::LineCount; slot <= FragmentScrap::FontCount; slot += 4) fields.push_back(slot);
    ByteReader reader(scrap);
    reader.Seek(FragmentScrap::Version);
    const bool current = FragmentVersion::Of(reader.U32()).AtLeast21();
    const u32 count = current ? FragmentScrap::FontCount : kOldFontCount;
    const u32 fonts = current ? FragmentScrap::Fonts : kOldFonts;
    const u32 entries = U16At(scrap, count);
    for (u32 entry = 0; entry < entries && fonts + (entry + 1) * FragmentFontEntry::Size <= scrap.size(); ++entry) {
        AddFontEntry(fields, fonts + entry * FragmentFontEntry::Size);
    }
    fields.push_back(fonts + entries * static_cast<u32>(FragmentFontEntry::Size));  // colour count
    return fields;
}

}  // namespace

std::vector<u32> FragmentFields(std::span<const u8> scrap) {
    std::vector<u32> fields =
        U16At(scrap, FragmentScrap::Marker) == kFragmentMarker ? MarkedFields(scrap) : LegacyFields();
    std::erase_if(fields, [&](u32 field) { return field >= scrap.size(); });
    return fields;
}
