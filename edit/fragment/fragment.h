// The clipboard fragment: a copied piece of a document as two movable global blocks. The text block holds the
// characters as the user sees them (it is also the plain-text copy); the scrap block holds the structure that puts
// them back as they were: fonts, colours, line headers, tab tables, paragraph data, runs and objects.
//
// The scrap is little-endian and laid out field by field, the same on both targets:
//
//   0   u16 marker 0x7FFF (a legacy fragment has 0 here)   4   u32 line records
//   8   u32 version                                        12  u8 kind           16  u8 level
//   20  u16 horizontal and 24 u16 vertical resolution of the writer's reference device
//   28, 32, 36, 40  u16 left margin, top margin, text width, text height (document units)
//   44  u16 default tab                                    48  u16 font count F, then F entries of 100 bytes
//   52 + 100F  u16 colour count C, then C COLORREFs        56 + 100F + 4C  the line records
//
// Every value above sits at the start of a 4-byte slot whose other bytes are zero. A line record is a 10-byte header
// (count, ascent, descent, flags, level, kind), the tab table when the flags keep HasTabTable, the paragraph extra
// block when they keep HasExtra, then 12-byte run records, each object run followed by its object's data. A line's
// last run record, and only that one, has a next offset of 0.
#pragma once

#include <windows.h>

#include "base/global_memory.h"
#include "include/integers.h"

// The private clipboard format of the scrap.
inline constexpr wchar_t kFragmentFormatName[] = L"Wordloom";

constexpr u16 kFragmentMarker = 0x7FFF;
// Major 4 in the high half, minor 0 in bits 8-15, 0xDF in the low byte.
constexpr u32 WLF_VERSION = 0x000400DF;

namespace FragmentScrap {
constexpr size_t Marker = 0;
constexpr size_t LineCount = 4;
constexpr size_t Version = 8;
constexpr size_t Kind = 12;
constexpr size_t Level = 16;
constexpr size_t ResolutionX = 20;
constexpr size_t ResolutionY = 24;
constexpr size_t LeftMargin = 28;
constexpr size_t TopMargin = 32;
constexpr size_t TextWidth = 36;
constexpr size_t TextHeight = 40;
constexpr size_t DefaultTab = 44;
constexpr size_t FontCount = 48;
constexpr size_t Fonts = 52;
}  // namespace FragmentScrap

// One font of the scrap's table: its size, the reference device's description and the style variant.
namespace FragmentFontEntry {
constexpr size_t QuarterPoints = 0;  // u16, then 2 bytes
constexpr size_t LogFont = 4;        // LOGFONTW, field by field
constexpr size_t Variant = 96;       // u8, then 3 bytes
constexpr size_t Size = 100;
}  // namespace FragmentFontEntry

constexpr size_t kFragmentLineHeaderSize = 10;
constexpr size_t kFragmentRunSize = 12;
constexpr size_t kFragmentTabEntrySize = 10;
constexpr size_t kFragmentTabHeaderSize = 2;  // u8 stop count, one byte

// What the first line of a copy was, which decides how a paste treats the paragraphs it brings.
enum class FragmentKind : u8 {
    Plain = 0,    // copied lines of plain paragraphs, with a heading among them
    Heading = 1,  // begins in a heading paragraph; the level byte says which
    Flat = 2,     // no heading among the copied lines, or a copy made without the consent flag
    Opening = 5,  // begins in an opening paragraph
};

// The version word of a scrap, taken apart.
struct FragmentVersion {
    u16 Major = 0;
    u8 Minor = 0;
    u8 Low = 0;

    static constexpr FragmentVersion Of(u32 word) {
        return {static_cast<u16>(word >> 16), static_cast<u8>(word >> 8), static_cast<u8>(word)};
    }
    // 2.1 and later keep the kind in one byte and the resolution and fonts where the current layout has them.
    constexpr bool AtLeast21() const { return Major > 2 || (Major == 2 && Minor != 0); }
    constexpr bool IsMajor1Before(u8 minor) const { return Major == 1 && Minor < minor; }
};

// The two blocks of a fragment. Either may be null: an empty copy has neither, a text-only copy no scrap.
struct EngineFragment {
    UniqueGlobal Text;  // UTF-16, ended by one NUL that no count includes
    UniqueGlobal Scrap;
};
