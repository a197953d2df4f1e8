#include "edit/fragment/fragment_layout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "base/gdi.h"
#include "core/document/drawing.h"
#include "core/fonts/font_description.h"
#include "core/picture/dib.h"
#include "core/picture/dib_gdi.h"

namespace {

// Where the fields of a header lie before version 2.1.
constexpr size_t kOldResolutionAt = 16;
constexpr size_t kOldFontCountAt = 44;
constexpr size_t kOldFontsAt = 48;

constexpr size_t kLegacyLineCountAt = 2;
constexpr size_t kLegacyHeaderSize = 10;

constexpr u16 kLegacyMarker = 0;
constexpr u16 kOldestMajor = 1;

// The minor versions of major 1 that changed a part of the line records.
constexpr u8 kMinorRun12 = 13;
constexpr u8 kMinorHeader10 = 14;
constexpr u8 kMinorColourByValue = 20;
constexpr u8 kMinorTab10 = 91;
// Before these a picture's record was shorter, kept no scaling mode, and came with a BITMAP and its bits.
constexpr u8 kMinorPicture48 = 28;
constexpr u8 kMinorPictureScale = 22;
constexpr u8 kMinorPackedDib = 21;
// A field's head had 9 bytes before this minor, and 11 in it.
constexpr u8 kMinorFieldHead11 = 14;
constexpr u8 kShortPictureSize = 24;

constexpr RecordForm kLegacyForm{.HeaderSize = 6, .TabEntrySize = 4, .RunSize = 9, .Extra = false, .Legacy = true};

RecordForm FormOf(FragmentVersion version) {
    RecordForm form;
    if (version.IsMajor1Before(kMinorHeader10)) form.HeaderSize = 8;
    if (version.IsMajor1Before(kMinorTab10)) form.TabEntrySize = 4;
    if (version.IsMajor1Before(kMinorRun12)) form.RunSize = 11;
    form.Extra = version.AtLeast21();
    if (version.IsMajor1Before(kMinorPicture48)) form.PictureSize = kShortPictureSize;
    form.PictureScale = !version.IsMajor1Before(kMinorPictureScale);
    form.PictureBitmap = version.IsMajor1Before(kMinorPackedDib);
    if (version.IsMajor1Before(kMinorFieldHead11)) form.FieldHeadSize = 9;
    if (version.Major == 1 && version.Minor == kMinorFieldHead11) form.FieldHeadSize = 11;
    return form;
}

u16 U16At(ByteReader& reader, size_t at) {
    reader.Seek(at);
    return reader.U16();
}

// The colour table follows the font entries: a count in a 4-byte slot, then the COLORREFs.
void PlaceTables(ByteReader& reader, FragmentHeader& header, size_t fontCountAt, size_t fontsAt) {
    header.Fonts = U16At(reader, fontCountAt);
    header.FontsAt = fontsAt;
    const size_t colourCountAt = fontsAt + size_t{header.Fonts} * FragmentFontEntry::Size;
    header.Colours = U16At(reader, colourCountAt);
    header.ColoursAt = colourCountAt + sizeof(u32);
    header.LinesAt = header.ColoursAt + size_t{header.Colours} * sizeof(COLORREF);
}

std::optional<FragmentHeader> CurrentHeader(ByteReader& reader) {
    FragmentHeader header;
    reader.Seek(FragmentScrap::LineCount);
    header.Lines = reader.U32();
    header.Version = FragmentVersion::Of(reader.U32());
    if (header.Version.Major < kOldestMajor) return std::nullopt;
    if (header.Version.AtLeast21()) {
        header.Kind = static_cast<FragmentKind>(reader.U8());
        header.Resolution = U16At(reader, FragmentScrap::ResolutionX);
        PlaceTables(reader, header, FragmentScrap::FontCount, FragmentScrap::Fonts);
    } else {
        header.Kind = reader.U16() != 0 ? FragmentKind::Heading : FragmentKind::Flat;
        header.Resolution = U16At(reader, kOldResolutionAt);
        PlaceTables(reader, header, kOldFontCountAt, kOldFontsAt);
    }
    header.Colour = header.Version.IsMajor1Before(kMinorColourByValue) ? ColourRule::ByIndex : ColourRule::ByValue;
    header.Form = FormOf(header.Version);
    reader.Seek(header.LinesAt);
    return reader.Ok() ? std::optional(header) : std::nullopt;
}

std::optional<FragmentHeader> LegacyHeader(ByteReader& reader) {
    FragmentHeader header{.Legacy = true, .Colour = ColourRule::Legacy, .Form = kLegacyForm};
    reader.Seek(kLegacyLineCountAt);
    header.Lines = reader.U32();
    header.Fonts = kLegacyFontSlots;
    header.FontsAt = kLegacyHeaderSize;
    header.LinesAt = kLegacyHeaderSize + kLegacyFontSlots * kLegacyFontSlotSize;
    reader.Seek(header.LinesAt);
    return reader.Ok() ? std::optional(header) : std::nullopt;
}

void ReadTabs(ByteReader& reader, const RecordForm& form, FragmentLine& line) {
    if (!line.Has(LineFlag::HasTabTable)) return;
    line.TabCount = reader.U8();
    reader.Skip(1);
    line.Tabs = reader.Bytes(size_t{line.TabCount} * form.TabEntrySize);
}

void ReadExtra(ByteReader& reader, FragmentLine& line) {
    if (!line.Has(LineFlag::HasExtra)) return;
    const u32 size = reader.U32();
    line.Extra = reader.Bytes(size);
}

void ReadHead(ByteReader& reader, const RecordForm& form, FragmentLine& line) {
    line.Count = reader.U16();
    if (form.Legacy) {
        reader.Skip(sizeof(u16));
    } else {
        reader.Skip(2 * sizeof(u16));  // ascent and descent, which the line's own layout gives again
    }
    line.FlagWord = reader.U16();
    if (form.HeaderSize == kFragmentLineHeaderSize) {
        line.Level = reader.U8();
        line.Kind = reader.U8();
    }
    if (!form.Extra) line.FlagWord &= static_cast<u16>(~static_cast<u16>(LineFlag::HasExtra));
}

// The segments of a line-graphics object run up to the first whose link is 0, when the object has any.
std::span<const u8> ReadSegments(ByteReader& reader, std::span<const u8> object) {
    ByteReader head(object);
    head.Seek(12);
    if (head.U32() == 0) return {};
    const size_t start = reader.Position();
    std::span<const u8> last;
    size_t count = 0;
    do {
        last = reader.Bytes(kDrawingSegmentSize);
        // The record counts its segments in 16 bits.
        if (++count > UINT16_MAX) reader.Fail();
    } while (reader.Ok() && ByteReader(last).U32() != 0);
    if (!reader.Ok()) return {};
    const size_t end = reader.Position();
    reader.Seek(start);
    return reader.Bytes(end - start);
}

// A packed bitmap is as long as its header, colour table and image size say. Every length is checked against the bytes
// held before anything is taken; what the bitmap holds is checked with the rest of the fragment.
std::span<const u8> ReadPackedDib(ByteReader& reader) {
    const size_t start = reader.Position();
    BITMAPINFOHEADER header{};
    const std::span<const u8> head = reader.Bytes(sizeof header);
    if (!reader.Ok()) return {};
    std::memcpy(&header, head.data(), sizeof header);
    const u64 length = u64{header.biSize} + DibPaletteSize(header) + header.biSizeImage;
    reader.Seek(start);
    if (header.biSize < sizeof header || length > reader.Remaining()) {
        reader.Fail();
        return {};
    }
    return reader.Bytes(static_cast<size_t>(length));
}

// A BITMAP as a 32-bit writer laid it out, and its rows: as many as its stride, height and planes say.
std::span<const u8> ReadOldBitmap(ByteReader& reader) {
    const size_t start = reader.Position();
    const OldBitmapHead head = ReadOldBitmapHead(reader);
    const i64 length = head.RowBytes();
    if (!reader.Ok() || head.Stride < 0 || head.Height < 0 || static_cast<u64>(length) > reader.Remaining()) {
        reader.Fail();
        return {};
    }
    reader.Seek(start);
    return reader.Bytes(kOldBitmapSize + static_cast<size_t>(length));
}

// The record, then a size: with a metafile that many bytes of its bits follow, otherwise a packed bitmap of its own
// length. A size of 0 means that no data follows. The oldest forms have no size and a BITMAP instead.
bool ReadPicture(ByteReader& reader, const RecordForm& form, FragmentRun& run) {
    run.Object = reader.Bytes(form.PictureSize);
    if (form.PictureBitmap) {
        run.OldBitmap = true;
        run.Picture = ReadOldBitmap(reader);
        return true;
    }
    const u32 size = reader.U32();
    if (!reader.Ok() || size == 0) return true;
    run.Picture = PictureHasMetafile(run) ? reader.Bytes(size) : ReadPackedDib(reader);
    return true;
}

// The data behind an object run; false for a type that the form cannot carry.
bool ReadObject(ByteReader& reader, const RecordForm& form, FragmentRun& run) {
    if (form.Legacy) return false;
    if (run.Type == RunType::ObjectRecord) {
        run.Object = reader.Bytes(kLineGraphicsSize);
        run.Segments = reader.Ok() ? ReadSegments(reader, run.Object) : std::span<const u8>();
        return true;
    }
    if (IsFieldRun(run.Type)) {
        run.Object = reader.Bytes(form.FieldHeadSize);
        return true;
    }
    if (run.Type == RunType::Picture) return ReadPicture(reader, form, run);
    // Only the current run records carry embedded objects.
    if (run.Type != RunType::Object || form.RunSize != kFragmentRunSize) return false;
    run.Object = reader.Bytes(kEmbeddedObjectSize);
    reader.Skip(sizeof(u16));
    reader.Skip(reader.U32());
    return true;
}

// Every type below the objects is text: plain, tab and marked runs, and the two kinds that hold only a format.
constexpr bool IsCarriedText(RunType type) {
    return !IsObjectRun(type);
}

// One run record; false at an object type that the form cannot carry.
bool ReadRun(ByteReader& reader, const RecordForm& form, FragmentRun& run, bool& last) {
    reader.Skip(sizeof(u16));
    last = reader.U16() == 0;
    run.Type = static_cast<RunType>(form.RunSize == kFragmentRunSize ? reader.U16() : reader.U8());
    run.Length = reader.U16();
    run.Format.Style = reader.U8();
    run.Format.Color = reader.U8();
    if (!form.Legacy) run.Format.Font = reader.U16();
    if (!reader.Ok()) return false;
    return IsCarriedText(run.Type) || ReadObject(reader, form, run);
}

}  // namespace

std::optional<FragmentHeader> FragmentReadHeader(std::span<const u8> scrap) {
    ByteReader reader(scrap);
    const u16 marker = reader.U16();
    if (!reader.Ok()) return std::nullopt;
    if (marker == kLegacyMarker) return LegacyHeader(reader);
    return marker == kFragmentMarker ? CurrentHeader(reader) : std::nullopt;
}

LOGFONTW ReadLogFont(ByteReader& reader) {
    LOGFONTW font{};
    for (LONG* field : {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight}) {
        *field = reader.I32();
    }
    for (BYTE* field : {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet, &font.lfOutPrecision,
                        &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily}) {
        *field = reader.U8();
    }
    reader.Utf16(font.lfFaceName);
    // A face name may fill its array without a terminator.
    font.lfFaceName[LF_FACESIZE - 1] = 0;
    BoundOutsideFont(font);
    return font;
}

TabStop ReadTabEntry(ByteReader& tabs, const RecordForm& form) {
    TabStop stop{};
    if (form.TabEntrySize == kFragmentTabEntrySize) {
        stop.Pixels = tabs.I32();
        stop.Units = tabs.I32();
        stop.Kind = static_cast<TabKind>(tabs.U8());
        stop.Spare = tabs.U8();
    } else {
        stop.Pixels = tabs.U16();
        stop.Kind = static_cast<TabKind>(tabs.U8());
        tabs.Skip(1);
    }
    return stop;
}

OldBitmapHead ReadOldBitmapHead(ByteReader& reader) {
    OldBitmapHead head;
    reader.Skip(sizeof(i32));
    head.Width = reader.I32();
    head.Height = reader.I32();
    head.Stride = reader.I32();
    head.Planes = reader.U16();
    head.BitsPerPixel = reader.U16();
    reader.Skip(sizeof(u32));
    return head;
}

// A BITMAP of one plane in a depth that CreateBitmap takes, whose rows hold its width, and no larger than a picture.
bool OldBitmapSound(std::span<const u8> bytes) {
    ByteReader reader(bytes);
    const OldBitmapHead head = ReadOldBitmapHead(reader);
    constexpr std::array<u16, 6> kDepths{1, 4, 8, 16, 24, 32};
    if (!reader.Ok() || head.Planes != 1 || std::ranges::find(kDepths, head.BitsPerPixel) == kDepths.end()) {
        return false;
    }
    return head.Width >= 1 && head.Width <= UINT16_MAX && head.Height >= 1 && head.Height <= UINT16_MAX &&
           head.Stride >= (i64{head.Width} * head.BitsPerPixel + 15) / 16 * 2;
}

// An old picture's rows, packed as tightly as CreateBitmap takes them: in words.
UniqueGlobal DibFromOldBitmap(std::span<const u8> bytes) {
    ByteReader reader(bytes);
    const OldBitmapHead head = ReadOldBitmapHead(reader);
    const auto height = static_cast<size_t>(head.Height);
    const auto stride = static_cast<size_t>(head.Stride);
    const size_t packed = (static_cast<size_t>(head.Width) * head.BitsPerPixel + 15) / 16 * 2;
    std::vector<u8> rows(packed * height);
    const std::span<const u8> bits = bytes.subspan(kOldBitmapSize);
    for (size_t row = 0; row < height; ++row) {
        std::copy_n(bits.begin() + static_cast<std::ptrdiff_t>(row * stride), packed,
                    rows.begin() + static_cast<std::ptrdiff_t>(row * packed));
    }
    const UniqueBitmap bitmap(CreateBitmap(head.Width, head.Height, head.Planes, head.BitsPerPixel, rows.data()));
    return bitmap ? DibFromBitmap(bitmap.Get()) : UniqueGlobal();
}

bool PictureHasMetafile(const FragmentRun& run) {
    if (run.Object.size() < kPictureRecordSize) return false;
    ByteReader record(run.Object);
    record.Seek(kPictureMetafileAt);
    return record.U32() != 0;
}

size_t FragmentRunTextLength(const FragmentRun& run) {
    if (!IsFieldRun(run.Type) || run.Object.size() < kFieldHeadSize) return run.Length;
    ByteReader head(run.Object);
    head.Seek(kFieldTextLengthAt);
    return head.U16();
}

bool FragmentReadLine(ByteReader& scrap, const FragmentHeader& header, FragmentLine& line) {
    const RecordForm& form = header.Form;
    line = {};
    ReadHead(scrap, form, line);
    ReadTabs(scrap, form, line);
    ReadExtra(scrap, line);
    for (bool last = false; !last;) {
        FragmentRun run;
        if (!ReadRun(scrap, form, run, last) || !scrap.Ok() || !line.Runs.Append(run)) return false;
    }
    return scrap.Ok();
}
