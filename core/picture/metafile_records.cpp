/*
 * Walks the records of a Windows metafile and refuses bits whose sizes or counts run past their
 * end, before GDI is given them. MetafileWalker hands out one record at a time with its size
 * checked; CheckMetafile then tests the contents, counted data in HoldsWhatItCounts and embedded
 * bitmaps in HoldsItsBitmap. Next returns nothing at the proper end and on a bad record alike, so
 * a caller that must tell them apart asks Ok afterwards.
 */
#include "core/picture/metafile_records.h"

#include "core/picture/dib.h"

namespace {

constexpr size_t kWord = sizeof(u16);
constexpr size_t kHeaderWords = 9;
// The size, a 32-bit count of words that includes this head, and the 16-bit function.
constexpr u32 kRecordHeadWords = 3;
constexpr u16 kClosingFunction = 0;
constexpr size_t kPointBytes = 2 * kWord;

// Where a packed bitmap begins among a record's parameters, and whether the record may come
// without one.
struct BitmapRecordRow {
    u16 Function;
    u16 WordsBeforeBitmap;
    bool BitmapIsOptional;
};

constexpr BitmapRecordRow kBitmapRecords[] = {
    {META_DIBBITBLT, 8, true},    {META_DIBSTRETCHBLT, 10, true},         {META_STRETCHDIB, 11, false},
    {META_SETDIBTODEV, 9, false}, {META_DIBCREATEPATTERNBRUSH, 2, false},
};

// Functions outside the table pass unexamined. META_DIBBITBLT is 0x0940: without a bitmap it has 9
// words, or 18 bytes, of parameters; with one, the bitmap starts after 8 words.
bool HoldsItsBitmap(const MetafileRecord& record) {
    const auto* row = std::ranges::find(kBitmapRecords, record.Function, &BitmapRecordRow::Function);
    if (row == std::end(kBitmapRecords)) return true;
    // Without a bitmap, a record has as many parameters as the high byte of its function says.
    if (row->BitmapIsOptional && record.Parameters.size() == HIBYTE(record.Function) * kWord) return true;
    ByteReader reader(record.Parameters);
    reader.Skip(row->WordsBeforeBitmap * kWord);
    return DescribePackedDib(reader.Bytes(reader.Remaining())).has_value();
}

void SkipPolygons(ByteReader& reader) {
    size_t points = 0;
    // The counts of all polygons come first and their points follow together. Asking Ok on each
    // turn ends the loop early when the number of polygons is false.
    for (int polygons = reader.U16(); polygons > 0 && reader.Ok(); --polygons) points += reader.U16();
    // A point takes four bytes, so more points than bytes cannot fit; they are refused before the
    // multiplication.
    if (points > reader.Remaining()) return reader.Fail();
    reader.Skip(points * kPointBytes);
}

void SkipExtendedText(ByteReader& reader) {
    reader.Skip(kPointBytes);
    const u16 length = reader.U16();
    reader.Skip(kWord);
    reader.Skip(length);
}

bool HoldsWhatItCounts(const MetafileRecord& record, u16 objectCount) {
    ByteReader reader(record.Parameters);
    switch (record.Function) {
    case META_POLYGON:
    case META_POLYLINE: reader.Skip(reader.U16() * kPointBytes); break;
    case META_POLYPOLYGON: SkipPolygons(reader); break;
    case META_TEXTOUT: reader.Skip(reader.U16() + kPointBytes); break;
    case META_EXTTEXTOUT: SkipExtendedText(reader); break;
    case META_SELECTOBJECT:
    // The index must lie within the object table that the header announces. It is read before Ok
    // is asked, so a record too short to hold it is refused too.
    case META_DELETEOBJECT: return reader.U16() < objectCount && reader.Ok();
    default: break;
    }
    return reader.Ok();
}

}  // namespace

// The header size is stored in words, and anything but 9 fails the reader, which Ok then reports.
// The walk begins behind those 18 bytes.
MetafileWalker::MetafileWalker(std::span<const u8> bits) : reader_(bits) {
    reader_.Seek(offsetof(METAHEADER, mtHeaderSize));
    if (reader_.U16() != kHeaderWords) reader_.Fail();
    reader_.Seek(offsetof(METAHEADER, mtNoObjects));
    objectCount_ = reader_.U16();
    reader_.Seek(kHeaderWords * kWord);
}

std::optional<MetafileRecord> MetafileWalker::Next() {
    if (closed_ || reader_.AtEnd()) return std::nullopt;
    const u32 words = reader_.U32();
    const u16 function = reader_.U16();
    // The first test guards the subtraction in the second, which compares words with words and so
    // needs no multiplication. A size of 5 means 2 words, or 4 bytes, of parameters.
    if (words < kRecordHeadWords || words - kRecordHeadWords > reader_.Remaining() / kWord) reader_.Fail();
    const MetafileRecord record{function, reader_.Bytes((words - kRecordHeadWords) * kWord)};
    // The closing record is consumed but not handed out, so Position then stands right behind it
    // and CheckMetafile cuts off whatever follows.
    closed_ = function == kClosingFunction;
    return reader_.Ok() && !closed_ ? std::optional(record) : std::nullopt;
}

std::optional<std::span<const u8>> WmfFindRecord2(std::span<const u8> bits, u16 function) {
    MetafileWalker walker(bits);
    while (const std::optional<MetafileRecord> record = walker.Next()) {
        if (record->Function == function) return record->Parameters;
    }
    return std::nullopt;
}

std::optional<std::span<const u8>> CheckMetafile(std::span<const u8> bits) {
    MetafileWalker walker(bits);
    while (const std::optional<MetafileRecord> record = walker.Next()) {
        if (!HoldsWhatItCounts(*record, walker.ObjectCount()) || !HoldsItsBitmap(*record)) return std::nullopt;
    }
    return walker.Ok() ? std::optional(bits.first(walker.Position())) : std::nullopt;
}

UniqueMetafile MetafileFromBytes(std::span<const u8> bits) {
    const std::optional<std::span<const u8>> checked = CheckMetafile(bits);
    return UniqueMetafile(checked ? SetMetaFileBitsEx(static_cast<UINT>(checked->size()), checked->data()) : nullptr);
}

std::optional<PlaceableBox> PlaceableHeaderOf(std::span<const u8> bytes) {
    ByteReader reader(bytes);
    // The length is tested first, so the reads below stay within the 22 bytes of the header.
    if (bytes.size() < kPlaceableSize || reader.U32() != kPlaceableKey) return std::nullopt;
    reader.Skip(sizeof(u16));  // the handle, which means nothing outside its writer
    PlaceableBox box;
    box.Left = reader.I16();
    box.Top = reader.I16();
    box.Right = reader.I16();
    box.Bottom = reader.I16();
    box.UnitsPerInch = reader.U16();
    return box;
}
