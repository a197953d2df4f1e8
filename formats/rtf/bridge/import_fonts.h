// The font table of an RTF import: each RTF font number with its face, family and character set, from which a text's
// font is described to the document's font table.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "base/host_memory.h"
#include "core/memory/garray.h"
#include "include/converter_messages.h"

// A face holds at most this many characters, with room for its terminator.
constexpr size_t kImportFaceCapacity = 34;

struct ImportFontEntry {
    u16 Number = 0;
    u16 Family = 0;      // a CvFontFamily
    u16 NameLength = 0;  // as reported, which may pass the capacity
    std::array<wchar_t, kImportFaceCapacity> Face{};
    u16 CharSet = 0;
    // Whether the face is one of the printer's own, asked of the printer the first time the font is used.
    std::optional<bool> DeviceFace;

    bool operator==(const ImportFontEntry&) const = default;
};

class ImportFontTable {
public:
    virtual ~ImportFontTable() = default;

    GArray<ImportFontEntry> Entries;
};

// An empty table on the host heap; null when memory is refused.
HostPtr<ImportFontTable> ImportFontTableInit();

// The new entry's index; nothing when memory is refused.
std::optional<size_t> ImportFontTableAdd(ImportFontTable& table, const CvFontEntry& entry);

// The index of the first entry of that RTF font number.
std::optional<size_t> ImportFontTableFind(const ImportFontTable& table, int number);

// Describes the font of that RTF number at a size in half points with the CharStyle bits given. False, with `font`
// untouched, when the table has no such font. `printer` tells the printer's own faces, which keep their precision.
bool ImportFontMapToEngine(ImportFontTable& table, HDC printer, int number, int halfPoints, u8 attributes,
                           LOGFONTW& font);
