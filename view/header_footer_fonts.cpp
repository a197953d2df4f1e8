// The fonts of a pane in an RTF export: the converter hears of each face and character set once, however many of
// the windows exported use it, and the map says which entry each of a window's fonts became.
#include <cwchar>

#include "base/host_memory.h"
#include "include/engine/format_messages.h"
#include "include/font_param.h"
#include "view/header_footer.h"

namespace {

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
    const CvFontEntry entry{static_cast<i32>(number), FamilyOf(font.lfPitchAndFamily),
                            static_cast<i32>(wcsnlen(font.lfFaceName, LF_FACESIZE)), font.lfFaceName, font.lfCharSet};
    return SendMessageW(target.Converter, CVM_FONTENTRY, static_cast<WPARAM>(target.Kind),
                        reinterpret_cast<LPARAM>(&entry)) != 0;
}

// The list's index of the font's key, which is added, and told to the converter, when the list lacks it.
std::optional<size_t> IndexOf(const LOGFONTW& font, RtfExportFonts& fonts, const RtfFontTarget& target) {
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
    return TellConverter(target, fonts.List.size() - 1, font) ? added : std::nullopt;
}

// The pane's fonts end when the engine answers no more.
bool CollectIndices(HWND pane, RtfExportFonts& fonts, const RtfFontTarget& target, HostVector<u16>& indices) {
    for (WPARAM font = 0;; ++font) {
        FontParam param{};
        if (!SendMessageW(pane, WLM_GETCHARFORMAT, font, reinterpret_cast<LPARAM>(&param))) return true;
        // A copy, since the record is packed and its LOGFONTW not aligned.
        const LOGFONTW face = param.Font;
        const std::optional<size_t> index = IndexOf(face, fonts, target);
        if (!index || !indices.Append(static_cast<u16>(*index))) return false;
    }
}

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
        return false;
    }
    const GlobalView<u16> map(fonts.Map.Get());
    if (map.Span().size() < fonts.MapCount + indices.size()) return false;
    std::ranges::copy(indices, map.Span().begin() + fonts.MapCount);
    fonts.MapCount = static_cast<u16>(fonts.MapCount + indices.size());
    return true;
}

}  // namespace

bool RtfExportFontTable(HWND pane, RtfExportFonts& fonts, const RtfFontTarget& target) {
    HostVector<u16> indices;
    return CollectIndices(pane, fonts, target, indices) && AppendToMap(fonts, indices.Span());
}

void RtfExportFontsFree(RtfExportFonts& fonts) {
    for (const RtfFontKey& key : fonts.List) {
        if (key.Face) DeleteAtom(key.Face);
    }
    fonts.List.Clear();
    fonts.Map.Reset();
    fonts.MapCount = 0;
}
