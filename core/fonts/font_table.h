// The document's fonts. Every run names an entry by its index; an entry stands for one face at one size, character set
// and style variant, and owns a FontRec in the document heap. Entries are only ever added, so an index stays valid for
// the life of the document.
#pragma once

#include <windows.h>

#include <array>
#include <span>
#include <string_view>

#include "base/flags.h"
#include "base/host_memory.h"
#include "core/memory/vmem.h"
#include "include/font_param.h"
#include "include/integers.h"

// What lookups answer for no entry, and adding for no room.
constexpr u16 kFontAbsent = 0xFFFD;
constexpr u16 kFontFailed = 0xFFFF;

struct FontEntry {
    u16 Size = 0;   // quarter points
    ATOM Face = 0;  // a global atom of the face name, one reference per entry
    u32 CharSet = 0;
    // None for a font made from a description; else the bold, underline, italic and strike-out bits of a variant made
    // from another entry.
    Flags<CharStyle> Variant;
    VHandle Record = VHandle::None;  // the FontRec
};

// How two entries differ. Another character set counts as another face and another variant.
enum class FontDifference : u8 {
    Face = 0x01,
    Size = 0x02,
    Variant = 0x04,
};

// The character set of every style variant.
constexpr u32 kVariantCharSet = 1;

// The style bits a variant can have.
constexpr Flags<CharStyle> kVariantStyles{CharStyle::Bold, CharStyle::Underline, CharStyle::Italic,
                                          CharStyle::StrikeOut};

class FontTable {
public:
    FontTable() = default;
    FontTable(const FontTable&) = delete;
    FontTable& operator=(const FontTable&) = delete;
    // Gives back the face atoms. The records go with the heap.
    ~FontTable() { Clear(); }

    u16 Count() const { return static_cast<u16>(entries_.size()); }
    // Null for an index outside the table.
    const FontEntry* At(u16 index) const { return index < entries_.size() ? &entries_[index] : nullptr; }
    std::span<const FontEntry> Entries() const { return entries_.Span(); }

    u16 FindById(ATOM face, u16 size, Flags<CharStyle> variant, u32 charSet) const;
    // A name that no atom holds is in no entry.
    u16 FindByName(std::wstring_view face, u16 size, Flags<CharStyle> variant, u32 charSet) const;
    // Nothing for an entry compared with itself; everything when either index lies outside the table.
    Flags<FontDifference> Compare(u16 a, u16 b) const;

    // A new entry with a zeroed record whose descriptions name the face, character set and variant. kFontFailed when
    // memory or the table's room runs out.
    u16 AddEntry(VMemHeap& heap, std::wstring_view face, u16 size, Flags<CharStyle> variant, u32 charSet);
    // The same for the face of an atom that an entry holds already.
    u16 ListAdd(VMemHeap& heap, ATOM face, u16 size, Flags<CharStyle> variant, u32 charSet);

    // Gives an entry another face, size and variant; its record is the caller's to realise again. False when the face
    // cannot be had; the entry is then unchanged.
    bool Redefine(u16 index, std::wstring_view face, u16 size, Flags<CharStyle> variant, u32 charSet);

    // Deletes every face atom and forgets the entries, as the document is torn down.
    void Clear();

    // False while entries are added or realised again: a record is then locked as it is, without being realised.
    bool Consistent = true;

private:
    u16 Add(VMemHeap& heap, ATOM face, u16 size, Flags<CharStyle> variant, u32 charSet);

    HostVector<FontEntry> entries_;
};

// An empty table; null when memory is refused.
[[nodiscard]] HostPtr<FontTable> FontTableCreate();

// The face name of an atom; empty for none.
using FaceName = std::array<wchar_t, LF_FACESIZE>;
FaceName FaceOfAtom(ATOM face);
