// The engine's own document format: a sequence of records, each a u16 tag, a u16 payload length and the payload, all
// numbers little-endian. Text fields hold one byte per character (Latin-1), through StreamWriteW and StreamReadW.
// docs/native-format.md describes every record.
#pragma once

#include <array>
#include <span>

#include "base/byte_reader.h"
#include "base/host_memory.h"
#include "formats/file_stream.h"
#include "include/font_param.h"
#include "include/integers.h"

// Records of the current format, in the order the writer puts them.
constexpr u16 WLF_TAG_HEADER = 0xC001;         // u32 line count, u32 version, u32 save counter
constexpr u16 WLF_TAG_APPENDHEADER = 0xC010;   // the same, for a document written to be appended to
constexpr u16 WLF_TAG_REFRES = 0xC022;         // u16, u16: the reference device's pixels per inch
constexpr u16 WLF_TAG_SCREENRES = 0xC052;      // u16, u16: the screen's
constexpr u16 WLF_TAG_UNIT = 0xC027;           // u16 document units per inch
constexpr u16 WLF_TAG_PAGE = 0xC023;           // five u16: left, top, width, height, default tab
constexpr u16 WLF_TAG_DOCINFO_TITLE = 0xC028;  // the nine information texts, 0xC028 to 0xC030
constexpr u16 WLF_TAG_DOCINFO_PRINTED = 0xC030;
constexpr u16 WLF_TAG_FONTCOUNT = 0xC012;
constexpr u16 WLF_TAG_SCREENFONT = 0xC051;
constexpr u16 WLF_TAG_FONT = 0xC013;
constexpr u16 WLF_TAG_COLORS = 0xC025;
constexpr u16 WLF_TAG_DOCTABLE = 0xC043;
constexpr u16 WLF_TAG_FIELDDATA = 0xC03E;
constexpr u16 WLF_TAG_FIELDNAME = 0xC03F;
constexpr u16 WLF_TAG_HEADERDOC = 0xC04B;
constexpr u16 WLF_TAG_HEADERDOCX = 0xC04C;
constexpr u16 WLF_TAG_FOOTERDOC = 0xC04D;
constexpr u16 WLF_TAG_FOOTERDOCX = 0xC04E;
constexpr u16 WLF_TAG_PARAINFO = 0xC01B;
constexpr u16 WLF_TAG_LINE = 0xC042;
constexpr u16 WLF_TAG_TEXTRUN = 0xC040;
constexpr u16 WLF_TAG_OBJECTRUN = 0xC041;
constexpr u16 WLF_TAG_DIB = 0xC048;
constexpr u16 WLF_TAG_DIBX = 0xC049;
constexpr u16 WLF_TAG_METAFILE = 0xC04F;
constexpr u16 WLF_TAG_METAFILEX = 0xC050;
constexpr u16 WLF_TAG_TABS = 0xC019;
constexpr u16 WLF_TAG_LINEEND = 0xC01C;
constexpr u16 WLF_TAG_END = 0xC002;

// Read, never written.
constexpr u16 WLF_TAG_OLDHEADER = 0xC000;
constexpr u16 WLF_TAG_BITMAP = 0xC01D;
constexpr u16 WLF_TAG_BITMAPX = 0xC024;
constexpr u16 WLF_TAG_OBJECT = 0xC046;
constexpr u16 WLF_TAG_OBJECT2 = 0xC053;

// Records of versions before 1.14.
constexpr u16 WLF_TAG_OLDLINE = 0xC003;
constexpr u16 WLF_TAG_OLDRUN = 0xC00A;
constexpr u16 WLF_TAG_OLDFONT = 0xC014;  // to 0xC017, one for each entry of the font selector
constexpr u16 WLF_TAG_OLDOBJECT = 0xC018;
constexpr u16 WLF_TAG_OLDFIELDDATA = 0xC021;
constexpr u16 WLF_TAG_OLDFIELDNAME = 0xC026;

constexpr size_t kRecordHeadSize = 4;
constexpr size_t kLargestPayload = 0xFFFF;

// The sizes of the fixed records.
constexpr u16 kHeaderRecordSize = 12;
constexpr u16 kResolutionRecordSize = 4;
constexpr u16 kUnitRecordSize = 2;
constexpr u16 kPageRecordSize = 10;
constexpr u16 kTextRunRecordSize = 8;
constexpr u16 kObjectRunHeadSize = 13;  // u16 run type and the object record's first 11 bytes, before its text
constexpr u16 kFieldEntrySize = 10;
constexpr u16 kTabStopRecordSize = 10;
constexpr u16 kPictureHeadSize = 52;  // the 48-byte picture record and a u32
constexpr u16 kFontRecordSize = 85;
constexpr u16 kScreenFontRecordSize = 84;
constexpr u16 kOldFontRecordSize = 95;  // u16 size, a whole LOGFONTW, the flag byte

// major in the high 16 bits, minor in bits 8 to 15, a build letter in the low byte. "1.4f" is {1, 4, 'f'}.
struct NativeVersion {
    u32 Value = 0;

    u16 Major() const { return static_cast<u16>(Value >> 16); }
    u8 Minor() const { return static_cast<u8>(Value >> 8); }
    u8 Build() const { return static_cast<u8>(Value); }

    // Whether this version comes before major.minor with that build letter.
    bool Below(u16 major, u8 minor, u8 build = 0) const {
        return Value < ((u32{major} << 16) | (u32{minor} << 8) | build);
    }
    // Version 1.x below 1.minor, the form in which old files are told apart.
    bool OneBelow(u8 minor, u8 build = 0) const { return Major() == 1 && Below(1, minor, build); }
};

// Font records: u16 size in quarter points, the low 16 bits of lfHeight, lfWidth, lfEscapement, lfOrientation and
// lfWeight, the 72 bytes from lfItalic to the end of lfFaceName unchanged, and, for a document font, its flag byte.
constexpr size_t kFontTailSize = 72;

// The record of a document font; the screen form leaves the flag byte out.
std::array<u8, kFontRecordSize> FontRecordBytes(const FontParam& font, u8 flags);
// Reads the first 84 bytes of either record. The colour is 0 and the five values are sign-extended.
FontParam ReadFontRecord(ByteReader& reader);

struct NativeRecord {
    u16 Tag = 0;
    std::span<const u8> Payload;  // valid until the next record is read
};

// Reads whole records from a stream, so that each payload is checked against its own length before any of it is
// believed.
class NativeRecordReader {
public:
    explicit NativeRecordReader(FileStream& stream) : stream_(stream) {}

    // False when the stream ends inside the record or its payload cannot be held.
    [[nodiscard]] bool Next(NativeRecord& record);

    // The first tag of the file alone, for telling a native file from any other.
    [[nodiscard]] bool ReadTag(u16& tag);
    // The rest of a record whose tag ReadTag took.
    [[nodiscard]] bool ReadRest(u16 tag, NativeRecord& record);

private:
    FileStream& stream_;
    HostVector<u8> payload_;
};
