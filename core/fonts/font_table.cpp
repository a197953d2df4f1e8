/*
 * Turns face names into atoms and keeps them with size, style and character set in a list whose
 * positions serve as font indexes. Both ways of adding take an atom reference first and then meet
 * in one private step, which allocates and describes a record and appends the entry. Lookups
 * compare atoms instead of strings and take no reference. Nothing is measured or realised here: a
 * new record carries only its descriptions.
 */
#include "core/fonts/font_table.h"

#include <algorithm>

#include "core/fonts/font_rec.h"

namespace {

// The count is kept as a signed 16-bit value, as stored documents have it.
constexpr size_t kMaxEntries = 0x7FFF;

constexpr LONG kNormalWeight = FW_NORMAL;
constexpr LONG kBoldWeight = FW_BOLD;

// Sets neither height nor width, which realisation works out later from the entry's size.
void Describe(LOGFONTW& font, ATOM face, u32 charSet, Flags<CharStyle> variant) {
    const FaceName name = FaceOfAtom(face);
    std::ranges::copy(name, font.lfFaceName);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfWeight = variant.Has(CharStyle::Bold) ? kBoldWeight : kNormalWeight;
    font.lfUnderline = variant.Has(CharStyle::Underline);
    font.lfItalic = variant.Has(CharStyle::Italic);
    font.lfStrikeOut = variant.Has(CharStyle::StrikeOut);
}

// A record that realisation can start from: both descriptions name the entry's face, neither half is done.
UniqueVMem NewRecord(VMemHeap& heap, ATOM face, u32 charSet, Flags<CharStyle> variant) {
    UniqueVMem record = VMemAllocate(heap, sizeof(FontRec));
    const VMemView<FontRec> view(heap, record.Get());
    if (!view) return {};
    for (FontHalf& half : view->Halves) Describe(half.Font, face, charSet, variant);
    return record;
}

}  // namespace

FaceName FaceOfAtom(ATOM face) {
    FaceName name{};
    if (face) GetAtomNameW(face, name.data(), static_cast<int>(name.size()));
    return name;
}

u16 FontTable::FindById(ATOM face, u16 size, Flags<CharStyle> variant, u32 charSet) const {
    // FindAtomW answers 0 for a name without an atom, so an unknown face ends here.
    if (face == 0) return kFontAbsent;
    const auto found = std::ranges::find_if(entries_, [&](const FontEntry& entry) {
        return entry.Face == face && entry.Size == size && entry.Variant == variant && entry.CharSet == charSet;
    });
    return found == entries_.end() ? kFontAbsent : static_cast<u16>(found - entries_.begin());
}

u16 FontTable::FindByName(std::wstring_view face, u16 size, Flags<CharStyle> variant, u32 charSet) const {
    FaceName name{};
    // At most 31 characters are copied into the zeroed array of 32, so the name stays terminated.
    std::ranges::copy(face.substr(0, name.size() - 1), name.begin());
    return FindById(FindAtomW(name.data()), size, variant, charSet);
}

Flags<FontDifference> FontTable::Compare(u16 a, u16 b) const {
    const FontEntry* first = At(a);
    const FontEntry* second = At(b);
    // Tested before equality, so an index outside the table compared with itself still differs in
    // everything.
    if (!first || !second) return {FontDifference::Face, FontDifference::Size, FontDifference::Variant};
    if (a == b) return {};
    Flags<FontDifference> differences;
    differences.Set(FontDifference::Face, first->Face != second->Face);
    differences.Set(FontDifference::Size, first->Size != second->Size);
    differences.Set(FontDifference::Variant, first->Variant != second->Variant);
    // Entries alike but for character sets 0 and 1 thus report Face and Variant, but not Size.
    if (first->CharSet != second->CharSet) differences.Set({FontDifference::Face, FontDifference::Variant});
    return differences;
}

u16 FontTable::AddEntry(VMemHeap& heap, std::wstring_view face, u16 size, Flags<CharStyle> variant, u32 charSet) {
    FaceName name{};
    std::ranges::copy(face.substr(0, name.size() - 1), name.begin());
    return Add(heap, AddAtomW(name.data()), size, variant, charSet);
}

u16 FontTable::ListAdd(VMemHeap& heap, ATOM face, u16 size, Flags<CharStyle> variant, u32 charSet) {
    // Each entry holds a reference of its own, which Clear gives back.
    return Add(heap, AddAtomW(FaceOfAtom(face).data()), size, variant, charSet);
}

// Takes over the caller's atom reference: the new entry keeps it, or a failure gives it back.
u16 FontTable::Add(VMemHeap& heap, ATOM face, u16 size, Flags<CharStyle> variant, u32 charSet) {
    if (face == 0) return kFontFailed;
    // A full table leaves the record empty and so shares the failure path below. The highest index
    // is 0x7FFE, clear of kFontAbsent and kFontFailed.
    UniqueVMem record = entries_.size() < kMaxEntries ? NewRecord(heap, face, charSet, variant) : UniqueVMem();
    const FontEntry entry{.Size = size, .Face = face, .CharSet = charSet, .Variant = variant, .Record = record.Get()};
    if (!record || !entries_.Append(entry)) {
        DeleteAtom(face);
        return kFontFailed;
    }
    // Ownership is let go only once the entry is stored; until then a failed append still frees
    // the record.
    record.Release();
    return static_cast<u16>(entries_.size() - 1);
}

bool FontTable::Redefine(u16 index, std::wstring_view face, u16 size, Flags<CharStyle> variant, u32 charSet) {
    if (index >= entries_.size()) return false;
    FaceName name{};
    std::ranges::copy(face.substr(0, name.size() - 1), name.begin());
    // The new reference is taken before the old one is dropped, so a failure changes nothing and
    // an unchanged face keeps its atom throughout.
    const ATOM atom = AddAtomW(name.data());
    if (atom == 0) return false;
    FontEntry& entry = entries_[index];
    DeleteAtom(entry.Face);
    entry = {.Size = size, .Face = atom, .CharSet = charSet, .Variant = variant, .Record = entry.Record};
    return true;
}

void FontTable::Clear() {
    // Stays false afterwards; the emptied list lets the destructor call this again without
    // deleting an atom twice.
    Consistent = false;
    for (const FontEntry& entry : entries_) DeleteAtom(entry.Face);
    entries_.Clear();
}

HostPtr<FontTable> FontTableCreate() {
    return MakeOnHost<FontTable>();
}
