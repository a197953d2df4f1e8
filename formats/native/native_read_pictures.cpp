#include "formats/native/native_read_pictures.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/picture/dib.h"
#include "core/picture/metafile_records.h"
#include "core/picture/picture_obj.h"
#include "core/upcalls.h"
#include "edit/fragment/fragment_layout.h"
#include "formats/native/native_read_fonts.h"
#include "formats/native/native_read_lines.h"

namespace {

constexpr size_t kShortPictureSize = 24;   // the part of the picture record that older versions kept
constexpr size_t kOldestPictureSize = 18;  // before 1.10, in front of a BITMAP
constexpr size_t kPictureDataSizeAt = 48;  // the u32 behind the full record

// How much of the picture record a version keeps in front of a packed bitmap.
size_t DibRecordSize(NativeVersion version) {
    return version.OneBelow(28) ? kShortPictureSize : kPictureRecordSize;
}

// The record in its full length, with what the file lacks and the writer's handles 0. Versions before 1.22 kept no
// scaling mode.
PictureObj PictureOf(NativeReadState& state, std::span<const u8> stored) {
    std::array<u8, kPictureRecordSize> bytes{};
    std::ranges::copy(stored.first(std::min(stored.size(), bytes.size())), bytes.begin());
    PictureObj picture{};
    std::memcpy(&picture, bytes.data(), sizeof picture);
    picture.Dib = 0;
    picture.Metafile = 0;
    if (stored.size() < kPictureRecordSize && state.Version.OneBelow(22)) picture.Scale = 0;
    picture.Format.Font = NativeDocumentFont(state, picture.Format.Font);
    return picture;
}

// The picture's run, its record holding the tokens just taken; a picture whose data GDI would not take is left out.
bool AddPicture(NativeReadState& state, PictureObj picture) {
    Engine& engine = state.Row;
    if (EngineGone(engine)) return false;
    if (picture.Dib == 0 && picture.Metafile == 0) return true;
    UniqueVMem record = VMemAllocate(engine.Heap, sizeof picture);
    {
        const VMemView<PictureObj> bytes(engine.Heap, record.Get());
        if (!bytes) {
            engine.Doc.Dibs.RemoveFree(picture.Dib);
            engine.Doc.Metafiles.RemoveFree(picture.Metafile);
            return false;
        }
        *bytes = picture;
    }
    return AddRun(state, {.Type = RunType::Picture, .Length = 1, .Object = record.Release()});
}

// The picture's data: the rest of a small record, or the record and its continuations.
bool DataOf(NativeReadState& state, const NativeRecord& record, size_t skip, u16 largeTag, HostVector<u8>& data) {
    if (record.Tag != largeTag) {
        return data.Append(record.Payload.size() > skip ? record.Payload.subspan(skip) : std::span<const u8>());
    }
    return GatherLarge(state, record, skip, largeTag, data);
}

// The record's head, copied before continuation records take the place of its payload.
struct PictureHead {
    std::array<u8, kPictureRecordSize + sizeof(u32)> Bytes{};
    size_t Size = 0;

    PictureHead(const NativeRecord& record, size_t size) : Size(std::min(size, record.Payload.size())) {
        std::ranges::copy(record.Payload.first(Size), Bytes.begin());
    }
    std::span<const u8> Record(size_t size) const { return std::span<const u8>(Bytes).first(std::min(size, Size)); }
    u32 U32At(size_t at) const {
        ByteReader reader(std::span<const u8>(Bytes).first(Size));
        reader.Skip(at);
        return reader.U32();
    }
};

}  // namespace

bool GatherLarge(NativeReadState& state, const NativeRecord& first, size_t skip, u16 tag, HostVector<u8>& data) {
    if (first.Payload.size() > skip && !data.Append(first.Payload.subspan(skip))) return false;
    size_t last = first.Payload.size();
    NativeRecord next;
    while (last == kLargestPayload) {
        if (!state.Records.Next(next) || next.Tag != tag || !data.Append(next.Payload)) return false;
        last = next.Payload.size();
    }
    return true;
}

bool ReadDibPicture(NativeReadState& state, const NativeRecord& record) {
    const size_t size = DibRecordSize(state.Version);
    const PictureHead head(record, size + sizeof(u32));
    HostVector<u8> data;
    if (!DataOf(state, record, head.Size, WLF_TAG_DIBX, data)) return false;
    if (!state.Line.Open || head.Size < size + sizeof(u32)) return true;
    PictureObj picture = PictureOf(state, head.Record(size));
    picture.Dib = state.Row.Doc.Dibs.Add(DibFromBytes(data.Span()));
    return AddPicture(state, picture);
}

bool ReadMetafilePicture(NativeReadState& state, const NativeRecord& record) {
    const PictureHead head(record, kPictureHeadSize);
    HostVector<u8> data;
    if (!DataOf(state, record, head.Size, WLF_TAG_METAFILEX, data)) return false;
    if (!state.Line.Open || head.Size < kPictureHeadSize) return true;
    PictureObj picture = PictureOf(state, head.Record(kPictureRecordSize));
    const size_t bits = std::min<size_t>(head.U32At(kPictureDataSizeAt), data.size());
    picture.Metafile = state.Row.Doc.Metafiles.Add(MetafileFromBytes(data.Span().first(bits)));
    return AddPicture(state, picture);
}

bool ReadOldBitmapPicture(NativeReadState& state, const NativeRecord& record) {
    const size_t size = state.Version.OneBelow(10) ? kOldestPictureSize : kShortPictureSize;
    const PictureHead head(record, size);
    HostVector<u8> data;
    if (!DataOf(state, record, head.Size, WLF_TAG_BITMAPX, data)) return false;
    if (!state.Line.Open || head.Size < size || !OldBitmapSound(data.Span())) return true;
    ByteReader reader(data.Span());
    const OldBitmapHead bitmap = ReadOldBitmapHead(reader);
    const i64 rows = bitmap.RowBytes();
    if (rows < 0 || rows > static_cast<i64>(reader.Remaining())) return true;
    PictureObj picture = PictureOf(state, head.Record(size));
    picture.Dib = state.Row.Doc.Dibs.Add(DibFromOldBitmap(data.Span()));
    return AddPicture(state, picture);
}
