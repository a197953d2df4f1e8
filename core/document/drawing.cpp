#include "core/document/drawing.h"

#include "base/byte_reader.h"

DrawingChain DrawingChainOf(VMemHeap& heap, VHandle drawing) {
    const VMemView<const u8> record(heap, drawing);
    if (!record || record.Span().size() < kDrawingHeadSize) return {};
    ByteReader reader(record.Span());
    reader.Seek(kDrawingSegmentCountAt);
    const u16 count = reader.U16();
    return {static_cast<VHandle>(reader.U32()), count};
}

std::optional<DrawingSegment> DrawingSegmentAt(VMemHeap& heap, VHandle segment) {
    const VMemView<const u8> bytes(heap, segment);
    if (!bytes || bytes.Span().size() < kDrawingSegmentSize) return std::nullopt;
    ByteReader reader(bytes.Span());
    DrawingSegment read;
    read.Next = static_cast<VHandle>(reader.U32());
    read.Flags = reader.U16();
    read.X1 = reader.I32();
    read.Y1 = reader.I32();
    read.X2 = reader.I32();
    read.Y2 = reader.I32();
    return read;
}

void DrawingFreeSegments(VMemHeap& heap, VHandle first, u32 count) {
    VHandle segment = first;
    for (u32 freed = 0; freed < count && segment != VHandle::None; ++freed) {
        u32 next = 0;
        if (const VMemView<const u8> bytes{heap, segment}) next = ByteReader(bytes.Span()).U32();
        VMemFree(heap, segment);
        segment = static_cast<VHandle>(next);
    }
}

void DrawingFreeChainOf(VMemHeap& heap, VHandle drawing) {
    const DrawingChain chain = DrawingChainOf(heap, drawing);
    DrawingFreeSegments(heap, chain.First, chain.Count);
}
