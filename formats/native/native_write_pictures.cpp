// What the writer puts into records of the large form: pictures, with their metafile bits or their packed bitmap, and
// the native images of the header and footer panes.
#include <iterator>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/global_memory.h"
#include "core/picture/dib.h"
#include "core/picture/picture_obj.h"
#include "core/upcalls.h"
#include "formats/native/chunked_record.h"
#include "formats/native/native_format.h"
#include "formats/native/native_write_parts.h"
#include "include/engine/document_messages.h"

namespace {

constexpr ChunkedTags kDibTags{WLF_TAG_DIB, WLF_TAG_DIBX};
constexpr ChunkedTags kMetafileTags{WLF_TAG_METAFILE, WLF_TAG_METAFILEX};
constexpr ChunkedTags kHeaderTags{WLF_TAG_HEADERDOC, WLF_TAG_HEADERDOCX};
constexpr ChunkedTags kFooterTags{WLF_TAG_FOOTERDOC, WLF_TAG_FOOTERDOCX};

// The picture's record as files hold it, then the u32 that says what follows. The bitmap and metafile tokens name
// entries of this document's lists, so a file holds zeros in their place.
bool PutHead(ByteWriter& head, const Engine& engine, const PictureObj& picture, u32 size) {
    head.U8(picture.Format.Style);
    head.U8(NativeStoredColor(engine, picture.Format.Color));
    head.U16(picture.Format.Font);
    head.U16(picture.Width);
    head.U16(picture.Ascent);
    head.U16(picture.Descent);
    head.U32(0);
    head.U16(picture.NaturalWidth);
    head.U16(picture.NaturalHeight);
    head.I16(picture.OffsetX);
    head.I16(picture.OffsetY);
    head.U16(picture.Scale);
    head.U32(0);
    // The record is packed: its fields are read by name, never through a reference.
    for (size_t side = 0; side < std::size(picture.Bounds); ++side) head.I32(picture.Bounds[side]);
    for (size_t word = 0; word < std::size(picture.Reserved); ++word) head.U16(picture.Reserved[word]);
    head.U32(size);
    return head.Ok() && head.Position() == kPictureHeadSize;
}

// The bits of the metafile, fetched whole or not at all.
bool MetafileBits(HMETAFILE metafile, HostVector<u8>& bits) {
    const UINT size = metafile ? GetMetaFileBitsEx(metafile, 0, nullptr) : 0;
    return size != 0 && bits.Resize(size) && GetMetaFileBitsEx(metafile, size, bits.data()) == size;
}

bool WriteMetafile(Engine& engine, NativeOut& out, const PictureObj& picture) {
    HostVector<u8> bits;
    if (!MetafileBits(engine.Doc.Metafiles.Find(picture.Metafile), bits)) return false;
    ByteWriter head;
    return PutHead(head, engine, picture, static_cast<u32>(bits.size())) &&
           ChunkedRecordWrite(out, kMetafileTags, head.Written(), bits.Span());
}

// The bitmap's header, colour table and bits, which its header measures.
bool WriteDib(Engine& engine, NativeOut& out, const PictureObj& picture) {
    const GlobalView<const u8> dib(engine.Doc.Dibs.Find(picture.Dib));
    const std::span<const u8> bytes = DibPackedBytes(dib.Span());
    if (bytes.empty()) return false;
    ByteWriter head;
    const u32 headerSize = ByteReader(bytes).U32();
    return PutHead(head, engine, picture, headerSize) && ChunkedRecordWrite(out, kDibTags, head.Written(), bytes);
}

// The pane writes its document into a new block and says how much of it is the image.
bool WritePane(Engine& engine, NativeOut& out, HWND pane, ChunkedTags tags) {
    HGLOBAL received = nullptr;
    const bool saved = SendMessageW(pane, WLM_SAVEPART, 0, reinterpret_cast<LPARAM>(&received)) != 0;
    const UniqueGlobal image(received);
    if (!saved || EngineGone(engine)) return false;
    const auto size = static_cast<size_t>(SendMessageW(pane, WLM_GETSAVEINFO, 0, 0));
    const GlobalView<const u8> bytes(image.Get());
    if (size == 0 || size > bytes.Span().size()) return false;
    ByteWriter head;
    head.U32(static_cast<u32>(size));
    return head.Ok() && ChunkedRecordWrite(out, tags, head.Written(), bytes.Span().first(size));
}

}  // namespace

bool NativeWritePicture(Engine& engine, NativeOut& out, VHandle object) {
    PictureObj picture{};
    {
        const VMemView<const PictureObj> record(engine.Heap, object);
        if (!record) return false;
        picture = *record;
    }
    return picture.Metafile != 0 ? WriteMetafile(engine, out, picture) : WriteDib(engine, out, picture);
}

bool NativeWritePanes(Engine& engine, NativeOut& out) {
    const EngineView& view = engine.View;
    if (!view.PaneFlags.Has(PaneFlag::Broadcast)) return true;
    const HWND header = view.HeaderPane;
    const HWND footer = view.FooterPane;
    return (!header || WritePane(engine, out, header, kHeaderTags)) &&
           (!footer || WritePane(engine, out, footer, kFooterTags));
}
