/*
 * Turns the fonts of a document or of an engine window into converter entries and map indices.
 * Both exported collectors walk their source in font order and pass each description through one
 * lookup, which adds unknown keys to the shared list and sends them to the converter. The indices
 * gather in a local vector and join the shared map only once the whole source has succeeded. Keys
 * own atom references, so the collected state has to end with the freeing function.
 */
#include "formats/rtf/bridge/export_fonts.h"

#include <cwchar>

#include "base/host_memory.h"
#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"
#include "include/engine/format_messages.h"
#include "include/font_param.h"

namespace {

// The low bits of the byte hold the pitch: 0x22, a variable-pitch Swiss font, masks to 0x20, which
// is FF_SWISS.
constexpr BYTE kFamilyBits = 0xF0;

CvFontFamily FamilyOf(BYTE pitchAndFamily) {
    switch (pitchAndFamily & kFamilyBits) {
    case FF_ROMAN: return CvFontFamily::Roman;
    case FF_SWISS: return CvFontFamily::Swiss;
    case FF_MODERN: return CvFontFamily::Modern;
    case FF_SCRIPT: return CvFontFamily::Script;
    case FF_DECORATIVE: return CvFontFamily::Decorative;
    default: return CvFontFamily::Nil;
    }
}

bool TellConverter(const RtfFontTarget& target, size_t number, const LOGFONTW& font) {
    // The entry and the face name it points to need to last only for the call, since SendMessageW
    // returns after the converter has handled it.
    const CvFontEntry entry{static_cast<i32>(number), FamilyOf(font.lfPitchAndFamily),
                            static_cast<i32>(wcsnlen(font.lfFaceName, LF_FACESIZE)), font.lfFaceName, font.lfCharSet};
    return SendMessageW(target.Converter, CVM_FONTENTRY, static_cast<WPARAM>(target.Kind),
                        reinterpret_cast<LPARAM>(&entry)) != 0;
}

// The list's index of the font's key, which is added, and told to the converter, when the list lacks it.
std::optional<size_t> IndexOf(const LOGFONTW& font, RtfExportFonts& fonts, const RtfFontTarget& target) {
    // AddAtomW takes a reference on every call and gives equal names the same atom, ignoring case,
    // so comparing atoms compares faces.
    const RtfFontKey key{AddAtomW(font.lfFaceName), font.lfCharSet};
    if (const std::optional<size_t> found = fonts.List.Find(key)) {
        // The list holds its reference already.
        if (key.Face) DeleteAtom(key.Face);
        return found;
    }
    const std::optional<size_t> added = fonts.List.Add(key);
    if (!added) {
        if (key.Face) DeleteAtom(key.Face);
        return std::nullopt;
    }
    // The new key is the last in the list, so its index is its entry number. A refused key stays
    // listed, and its atom is released with the others.
    return TellConverter(target, fonts.List.size() - 1, font) ? added : std::nullopt;
}

// Repeated fonts still append an index, because map positions follow font numbers: keys A, B, A in
// a fresh list give 0, 1, 0.
bool AddFont(const LOGFONTW& font, RtfExportFonts& fonts, const RtfFontTarget& target, HostVector<u16>& indices) {
    const std::optional<size_t> index = IndexOf(font, fonts, target);
    return index && indices.Append(static_cast<u16>(*index));
}

// The reference-device description of each entry, copied so that no record stays locked while the converter is told.
bool CollectDocIndices(Engine& engine, RtfExportFonts& fonts, const RtfFontTarget& target, HostVector<u16>& indices) {
    const u16 count = engine.Doc.Fonts ? engine.Doc.Fonts->Count() : 0;
    for (u16 font = 0; font < count; ++font) {
        LOGFONTW face{};
        {
            const VMemView<FontRec> record = FontTableLockRecord(engine, font);
            if (!record) return false;
            face = record->Device().Font;
        }
        if (!AddFont(face, fonts, target, indices)) return false;
    }
    return true;
}

// The pane's fonts end when the engine answers no more.
bool CollectPaneIndices(HWND pane, RtfExportFonts& fonts, const RtfFontTarget& target, HostVector<u16>& indices) {
    for (WPARAM font = 0;; ++font) {
        FontParam param{};
        if (!SendMessageW(pane, WLM_GETCHARFORMAT, font, reinterpret_cast<LPARAM>(&param))) return true;
        // A copy, since the record is packed and its LOGFONTW not aligned.
        const LOGFONTW face = param.Font;
        if (!AddFont(face, fonts, target, indices)) return false;
    }
}

// With 3 entries mapped and 2 to add, the block grows to 5 × 2 = 10 bytes and the new ones start
// at position 3.
bool AppendToMap(RtfExportFonts& fonts, std::span<const u16> indices) {
    if (indices.empty()) return true;
    const size_t bytes = (fonts.MapCount + indices.size()) * sizeof(u16);
    if (!fonts.Map) {
        fonts.Map = GlobalAllocate(bytes);
    } else if (const HGLOBAL grown = GlobalReAlloc(fonts.Map.Get(), bytes, GMEM_MOVEABLE)) {
        // The block may have moved; the old handle is no longer ours to free.
        static_cast<void>(fonts.Map.Release());
        fonts.Map.Reset(grown);
    } else {
        // A failed GlobalReAlloc leaves the old block valid, and the map still owns it.
        return false;
    }
    const GlobalView<u16> map(fonts.Map.Get());
    if (map.Span().size() < fonts.MapCount + indices.size()) return false;
    std::ranges::copy(indices, map.Span().begin() + fonts.MapCount);
    // Counted only after the copy, so a failure above leaves the count at the earlier entries.
    fonts.MapCount = static_cast<u16>(fonts.MapCount + indices.size());
    return true;
}

}  // namespace

bool RtfExportDocFontTable(Engine& engine, RtfExportFonts& fonts, const RtfFontTarget& target) {
    HostVector<u16> indices;
    return CollectDocIndices(engine, fonts, target, indices) && AppendToMap(fonts, indices.Span());
}

bool RtfExportFontTable(HWND pane, RtfExportFonts& fonts, const RtfFontTarget& target) {
    HostVector<u16> indices;
    return CollectPaneIndices(pane, fonts, target, indices) && AppendToMap(fonts, indices.Span());
}

void RtfExportFontsFree(RtfExportFonts& fonts) {
    // The atoms go before the list is cleared, since its keys are the record of which references
    // are held.
    for (const RtfFontKey& key : fonts.List) {
        if (key.Face) DeleteAtom(key.Face);
    }
    fonts.List.Clear();
    fonts.Map.Reset();
    fonts.MapCount = 0;
}
