#include "formats/native/chunked_record.h"

#include <algorithm>

#include "formats/native/native_format.h"

namespace {

bool Piece(NativeOut& out, u16 tag, std::span<const u8> bytes) {
    if (!out.Record(tag, bytes.size())) return false;
    out.Bytes(bytes);
    return out.Ok();
}

}  // namespace

bool ChunkedRecordWrite(NativeOut& out, ChunkedTags tags, std::span<const u8> head, std::span<const u8> data) {
    if (head.size() >= kLargestPayload) return false;
    const size_t room = kLargestPayload - head.size();
    if (data.size() <= room) {
        if (!out.Record(tags.Small, head.size() + data.size())) return false;
        out.Bytes(head);
        out.Bytes(data);
        return out.Ok();
    }
    if (!out.Record(tags.Large, kLargestPayload)) return false;
    out.Bytes(head);
    out.Bytes(data.first(room));
    data = data.subspan(room);
    // A full piece says that another follows, so the last one is short, if need be of no bytes at all.
    size_t piece = 0;
    do {
        piece = std::min(data.size(), kLargestPayload);
        if (!Piece(out, tags.Large, data.first(piece))) return false;
        data = data.subspan(piece);
    } while (piece == kLargestPayload);
    return true;
}
