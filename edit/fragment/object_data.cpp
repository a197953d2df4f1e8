#include "edit/fragment/object_data.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "base/byte_reader.h"
#include "core/document/drawing.h"
#include "core/picture/dib.h"
#include "core/picture/picture_obj.h"

namespace {

// A line-graphics object: a 16-byte record, then a chain of 22-byte segments whose first dword links to the next.

// Of the other objects a fragment carries the first 14 bytes, and in place of the rest a two and a zero size.
constexpr size_t kObjectHeadSize = 14;
constexpr u16 kObjectTailMark = 2;

// The first `Size` bytes of a record; a shorter record reads as if zeros followed.
template <size_t Size>
std::optional<std::array<u8, Size>> RecordHead(Engine& engine, VHandle handle) {
    const VMemView<u8> record(engine.Heap, handle);
    if (!record) return std::nullopt;
    std::array<u8, Size> head{};
    const std::span<const u8> bytes = record.Span();
    std::copy_n(bytes.begin(), std::min(Size, bytes.size()), head.begin());
    return head;
}

template <size_t Size>
u32 DwordAt(const std::array<u8, Size>& bytes, size_t at) {
    ByteReader reader(bytes);
    reader.Seek(at);
    return reader.U32();
}

// The segments go in chain order. The count and the links are written as the chain was walked, so that a reader,
// which follows the links, finds exactly the segments written.
bool GraphicsWrite(Engine& engine, VHandle object, ScrapWriter& scrap) {
    const auto head = RecordHead<kDrawingHeadSize>(engine, object);
    if (!head) return false;
    ByteReader reader(*head);
    reader.Seek(kDrawingSegmentCountAt);
    const u16 declared = reader.U16();
    const size_t headAt = scrap.Position();
    scrap.Put(*head);
    u16 written = 0;
    size_t lastAt = headAt + kDrawingFirstSegmentAt;
    for (u32 link = DwordAt(*head, kDrawingFirstSegmentAt); link != 0 && written < declared; ++written) {
        const auto segment = RecordHead<kDrawingSegmentSize>(engine, static_cast<VHandle>(link));
        if (!segment) return false;
        lastAt = scrap.Position();
        scrap.Put(*segment);
        link = DwordAt(*segment, 0);
    }
    scrap.PatchU16(headAt + kDrawingSegmentCountAt, written);
    scrap.PatchU32(lastAt, 0);
    return true;
}

bool OtherObjectWrite(Engine& engine, VHandle object, ScrapWriter& scrap) {
    const auto head = RecordHead<kObjectHeadSize>(engine, object);
    if (!head) return false;
    scrap.Put(*head);
    scrap.U16(kObjectTailMark);
    scrap.U32(0);
    return true;
}

// A picture's data as GDI gives it; empty when the metafile is gone or cannot be read.
std::vector<u8> MetafileBitsOf(HMETAFILE metafile) {
    const UINT size = metafile ? GetMetaFileBitsEx(metafile, 0, nullptr) : 0;
    std::vector<u8> bits(size);
    if (size == 0 || GetMetaFileBitsEx(metafile, size, bits.data()) != size) return {};
    return bits;
}

// The record, then the size of the data and the data: a metafile's bits, or the packed bitmap. A picture whose data
// cannot be read is carried with size 0 and no data.
bool PictureWrite(Engine& engine, VHandle object, ScrapWriter& scrap) {
    const auto head = RecordHead<sizeof(PictureObj)>(engine, object);
    if (!head) return false;
    PictureObj picture;
    std::memcpy(&picture, head->data(), sizeof picture);
    scrap.Put(*head);
    if (picture.Metafile != 0) {
        const std::vector<u8> bits = MetafileBitsOf(engine.Doc.Metafiles.Find(picture.Metafile));
        scrap.U32(static_cast<u32>(bits.size()));
        scrap.Put(bits);
        return true;
    }
    const GlobalView<const u8> dib(engine.Doc.Dibs.Find(picture.Dib));
    const std::span<const u8> bytes = dib ? DibPackedBytes(dib.Span()) : std::span<const u8>();
    scrap.U32(static_cast<u32>(bytes.size()));
    scrap.Put(bytes);
    return true;
}

bool FieldHeadWrite(Engine& engine, const RunRec& run, ScrapWriter& scrap) {
    const FieldObjView field = FieldObjOf(engine, run);
    if (!field.Head) return false;
    const FieldObj& head = *field.Head;
    scrap.U8(head.Format.Style);
    scrap.U8(head.Format.Color);
    scrap.U16(head.Format.Font);
    scrap.U16(head.Width);
    // The text that goes to the text block, which a record too short for its length cuts.
    scrap.U16(static_cast<u16>(field.Text.size()));
    scrap.U16(head.FlagWord);
    scrap.U8(head.Lines);
    scrap.U8(head.Number);
    return true;
}

}  // namespace

wchar_t ObjectPlaceholder(RunType type) {
    switch (type) {
    case RunType::ObjectRecord: return Placeholder::Object;
    case RunType::Picture: return Placeholder::Picture;
    case RunType::Object: return Placeholder::OtherObject;
    default: break;
    }
    return Placeholder::Field;
}

FieldObjView FieldObjOf(Engine& engine, const RunRec& run) {
    FieldObjView field{.Head = VMemView<FieldObj>(engine.Heap, run.Object())};
    if (!field.Head) return {};
    const std::span<const wchar_t> text = field.Head.Trailing<wchar_t>();
    field.Text = text.first(std::min<size_t>(text.size(), field.Head->TextLength));
    return field;
}

bool ObjectDataWrite(Engine& engine, const RunRec& run, ScrapWriter& scrap) {
    switch (run.Type) {
    case RunType::ObjectRecord: return GraphicsWrite(engine, run.Object(), scrap);
    case RunType::Object: return OtherObjectWrite(engine, run.Object(), scrap);
    case RunType::Picture: return PictureWrite(engine, run.Object(), scrap);
    default: break;
    }
    return IsFieldRun(run.Type) && FieldHeadWrite(engine, run, scrap);
}
