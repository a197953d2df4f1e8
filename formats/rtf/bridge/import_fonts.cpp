/*
 * Keeps the fonts that an RTF declares and turns one of them into a LOGFONT for the document's
 * font table. ImportFontTableAdd copies what it needs out of the converter's record, so an entry
 * does not depend on that record afterwards. ImportFontMapToEngine later finds an entry by its RTF
 * number and joins it with the size and style of the text. The first such request for an entry
 * also settles whether the face is the printer's own and stores the answer in the entry, so the
 * table cannot be const there.
 */
#include "formats/rtf/bridge/import_fonts.h"

#include <algorithm>
#include <string_view>

#include "core/fonts/font_info.h"
#include "include/font_param.h"

namespace {

// A LOGFONT's face holds 31 characters and its terminator.
constexpr size_t kLogFontFaceLength = LF_FACESIZE - 1;
constexpr int kHalfPointsToQuarters = 2;
// The largest size described, in half points: 4096 points, beyond which GDI makes nothing useful.
constexpr int kLargestHalfPoints = 8192;

struct FamilyPitch {
    CvFontFamily Family;
    BYTE PitchAndFamily;
};

constexpr FamilyPitch kFamilies[] = {
    {CvFontFamily::Swiss, FF_SWISS},   {CvFontFamily::Modern, FF_MODERN},         {CvFontFamily::Roman, FF_ROMAN},
    {CvFontFamily::Script, FF_SCRIPT}, {CvFontFamily::Decorative, FF_DECORATIVE},
};

BYTE PitchAndFamilyOf(u16 family) {
    const auto found = std::ranges::find(kFamilies, static_cast<CvFontFamily>(family), &FamilyPitch::Family);
    return found == std::end(kFamilies) ? BYTE{FF_DONTCARE} : found->PitchAndFamily;
}

bool Has(u8 attributes, CharStyle style) {
    return (attributes & static_cast<u8>(style)) != 0;
}

// The entry's face as GDI takes it: the name the RTF gave, without the ";" that closed it.
std::wstring_view FaceOf(const ImportFontEntry& entry) {
    std::wstring_view face(entry.Face.data());
    if (face.ends_with(L';')) face.remove_suffix(1);
    return face.substr(0, kLogFontFaceLength);
}

}  // namespace

HostPtr<ImportFontTable> ImportFontTableInit() {
    return MakeOnHost<ImportFontTable>();
}

std::optional<size_t> ImportFontTableAdd(ImportFontTable& table, const CvFontEntry& entry) {
    ImportFontEntry staged{.Number = static_cast<u16>(entry.Number),
                           .Family = static_cast<u16>(entry.Family),
                           .NameLength = static_cast<u16>(std::clamp(entry.NameLength, 0, 0xFFFF)),
                           .CharSet = static_cast<u16>(entry.CharSet)};
    if (entry.Name && entry.NameLength > 0) {
        // The last place of Face stays the zero it was initialised to, since FaceOf reads up to a
        // terminator. A name of 40 characters keeps its first 33, while NameLength still says 40.
        const size_t length = std::min<size_t>(static_cast<size_t>(entry.NameLength), kImportFaceCapacity - 1);
        std::copy_n(entry.Name, length, staged.Face.begin());
    }
    return table.Entries.Add(staged);
}

std::optional<size_t> ImportFontTableFind(const ImportFontTable& table, int number) {
    // The number is cut to 16 bits just as ImportFontTableAdd cuts it, so both sides of the
    // comparison agree.
    const auto found = std::ranges::find(table.Entries, static_cast<u16>(number), &ImportFontEntry::Number);
    if (found == table.Entries.end()) return std::nullopt;
    return static_cast<size_t>(found - table.Entries.begin());
}

bool ImportFontMapToEngine(ImportFontTable& table, HDC printer, int number, int halfPoints, u8 attributes,
                           LOGFONTW& font) {
    const std::optional<size_t> index = ImportFontTableFind(table, number);
    if (!index) return false;
    ImportFontEntry& entry = table.Entries[*index];
    const std::wstring_view face = FaceOf(entry);
    font = LOGFONTW{};
    // A 12 point text comes in as 24 and goes out as 48 quarter points; a negative size becomes 0.
    font.lfHeight = std::clamp(halfPoints, 0, kLargestHalfPoints) * kHalfPointsToQuarters;
    font.lfWeight = Has(attributes, CharStyle::Bold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = Has(attributes, CharStyle::Italic);
    font.lfUnderline = Has(attributes, CharStyle::Underline);
    font.lfStrikeOut = Has(attributes, CharStyle::StrikeOut);
    font.lfCharSet = static_cast<BYTE>(entry.CharSet);
    // Every piece of text asks, and the printer's answer takes a walk over its faces.
    if (!entry.DeviceFace) entry.DeviceFace = printer && FontIsDeviceFace(printer, face);
    // For a face that the printer does not have, or when there is no printer, GDI is asked to
    // prefer TrueType.
    font.lfOutPrecision = *entry.DeviceFace ? OUT_DEFAULT_PRECIS : OUT_TT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = PitchAndFamilyOf(entry.Family);
    // FaceOf gives at most 31 characters and the array was zeroed above, so the terminator is
    // already in place.
    std::ranges::copy(face, font.lfFaceName);
    return true;
}
