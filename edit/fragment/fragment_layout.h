// Reading a fragment's scrap as it was written: its header, in the current form, in the forms of older versions and
// in the legacy layout, and its line records one by one. Nothing here changes the document; the check and the
// insertion both read through it, so that they cannot disagree about where a field lies.
#pragma once

#include <limits>
#include <optional>
#include <span>

#include "base/byte_reader.h"
#include "base/global_memory.h"
#include "base/host_memory.h"
#include "core/document/records.h"
#include "edit/fragment/fragment.h"
#include "include/tab_table.h"

// How the colour bytes of runs name their colours.
enum class ColourRule : u8 {
    ByValue,  // through the fragment's colour table, matched by COLORREF
    ByIndex,  // the document's own index, when the document has it
    Legacy,   // a colour code of the legacy layout, through MapLegacyCode
};

// The widths of a line record's parts, which older versions kept narrower.
struct RecordForm {
    u8 HeaderSize = kFragmentLineHeaderSize;  // 10; 8 without level and kind; 6 in the legacy layout
    u8 TabEntrySize = kFragmentTabEntrySize;  // 10; 4 for a pixel position and a kind
    u8 RunSize = kFragmentRunSize;            // 12; 11 with a one-byte type; 9 without a font index
    bool Extra = true;                        // paragraph extra blocks may follow the tab table
    bool Legacy = false;                      // the attribute byte holds the font slot in its high 2 bits
    u8 PictureSize = 48;                      // 24 without the metafile and its bounds
    bool PictureScale = true;                 // the record's scaling mode was kept
    bool PictureBitmap = false;               // a picture's data is a BITMAP and its bits, not a packed bitmap
    u8 FieldHeadSize = 12;                    // 9 or 11 in the forms before lines and number were kept
};

struct FragmentHeader {
    bool Legacy = false;
    FragmentVersion Version;
    u32 Lines = 0;
    FragmentKind Kind = FragmentKind::Flat;
    u16 Resolution = 0;  // horizontal, of the writer's reference device; 0: tab stops are not scaled
    u16 Fonts = 0;
    size_t FontsAt = 0;
    u16 Colours = 0;
    size_t ColoursAt = 0;
    size_t LinesAt = 0;
    ColourRule Colour = ColourRule::ByValue;
    RecordForm Form;
};

// The header of a scrap, with the places of its tables; none when the scrap is too short for them or has neither the
// marker nor the legacy layout's 0.
std::optional<FragmentHeader> FragmentReadHeader(std::span<const u8> scrap);

// The legacy layout's four font slots, each a used byte and a LOGFONTW.
constexpr size_t kLegacyFontSlots = 4;
constexpr size_t kLegacyFontSlotSize = 93;
constexpr size_t kLogFontSize = 92;

LOGFONTW ReadLogFont(ByteReader& reader);

// One run record and the object data that follows it.
struct FragmentRun {
    RunType Type = RunType::Text;
    u16 Length = 0;
    CharFormat Format;             // as stored: indexes of the fragment's tables, or a legacy attribute and code
    std::span<const u8> Object;    // the object record's bytes
    std::span<const u8> Segments;  // of a line-graphics object: its 22-byte segments
    std::span<const u8> Picture;   // of a picture: its metafile's bits or its packed bitmap; empty without data
    bool OldBitmap = false;        // Picture holds a 24-byte BITMAP and its rows instead
};

constexpr size_t kPictureRecordSize = 48;
constexpr size_t kPictureDibAt = 10;
constexpr size_t kPictureScaleAt = 22;
constexpr size_t kPictureMetafileAt = 24;
constexpr size_t kOldBitmapSize = 24;  // a BITMAP with a 32-bit pointer

// The fields of such a BITMAP that say how its rows lie.
struct OldBitmapHead {
    i32 Width = 0;
    i32 Height = 0;
    i32 Stride = 0;  // bytes of a row
    u16 Planes = 0;
    u16 BitsPerPixel = 0;

    // What its rows take; negative for nonsense, and for more than any block could hold.
    i64 RowBytes() const {
        if (Stride < 0 || Height < 0) return -1;
        const i64 plane = i64{Stride} * Height;
        if (Planes != 0 && plane > std::numeric_limits<i64>::max() / Planes) return -1;
        return plane * Planes;
    }
};
OldBitmapHead ReadOldBitmapHead(ByteReader& reader);

// Whether such a BITMAP is one that CreateBitmap can make: one plane, a known depth, rows as wide as the bitmap. Its
// rows are the caller's to measure.
bool OldBitmapSound(std::span<const u8> bytes);

// A packed bitmap of a BITMAP and the rows behind it, which OldBitmapSound took and which are all there.
UniqueGlobal DibFromOldBitmap(std::span<const u8> bytes);

// Whether a picture's record names a metafile, whose bits then follow it; otherwise a packed bitmap does.
bool PictureHasMetafile(const FragmentRun& run);

constexpr size_t kLineGraphicsSize = 16;
constexpr size_t kEmbeddedObjectSize = 14;
constexpr size_t kFieldHeadSize = 12;  // its text lies in the text block, in place of its placeholder
constexpr size_t kFieldTextLengthAt = 6;

// How many characters of the text block a run stands for: its length, or an input field's text.
size_t FragmentRunTextLength(const FragmentRun& run);

struct FragmentLine {
    u16 Count = 0;
    u16 FlagWord = 0;  // line flags with the alignment and spacing bits, as stored
    u8 Level = 0;
    u8 Kind = 0;
    std::span<const u8> Tabs;  // the stops, without the count byte and the byte after it
    u8 TabCount = 0;
    std::span<const u8> Extra;  // the paragraph extra data, its size dword first
    HostVector<FragmentRun> Runs;

    Flags<LineFlag> LineFlags() const { return Flags<LineFlag>::FromBits(FlagWord & LineRec::kFlagBits); }
    bool Has(LineFlag flag) const { return LineFlags().Has(flag); }
    bool EndsParagraph() const { return Has(LineFlag::ParagraphEnd) && !Has(LineFlag::Wrapped); }
};

// The fragment's characters, taken in the order of its line records. Its end is the block's end, whether or not a
// terminator comes first.
class FragmentText {
public:
    FragmentText() = default;
    explicit FragmentText(std::span<const wchar_t> chars) : chars_(chars) {}

    // The next `count` characters; none when fewer are left.
    std::optional<std::span<const wchar_t>> Take(size_t count) {
        if (count > chars_.size() - at_) return std::nullopt;
        at_ += count;
        return chars_.subspan(at_ - count, count);
    }
    // What a line record adds after its characters: CR LF after a paragraph end, FF after a page break. A line copied
    // up to a point before its end keeps its page break without the form feed, so only a form feed that is there is
    // passed; otherwise the next range would lose its first character.
    bool SkipLineEnd(Flags<LineFlag> flags) {
        if (flags.Has(LineFlag::ParagraphEnd) && !Take(2)) return false;
        if (flags.Has(LineFlag::ManualPageBreak) && at_ < chars_.size() && chars_[at_] == kFormFeed) ++at_;
        return true;
    }

private:
    static constexpr wchar_t kFormFeed = 12;

    std::span<const wchar_t> chars_;
    size_t at_ = 0;
};

// One entry of a line's tab table. The short form keeps only a pixel position and a kind, and gives Units 0.
TabStop ReadTabEntry(ByteReader& tabs, const RecordForm& form);

// Reads the next line record. False when it does not lie within the scrap, holds a run of a type the form cannot
// carry, or memory for its runs is refused.
[[nodiscard]] bool FragmentReadLine(ByteReader& scrap, const FragmentHeader& header, FragmentLine& line);
