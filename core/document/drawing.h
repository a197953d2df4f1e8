// A drawing: the object record of a line-graphics run, and the chain of segment records that hangs from it by heap
// handles. Each segment's first dword is the handle of the next; the record counts them.
#pragma once

#include <optional>

#include "core/memory/vmem.h"
#include "include/integers.h"

constexpr size_t kDrawingHeadSize = 16;
constexpr size_t kDrawingSegmentCountAt = 10;  // u16
constexpr size_t kDrawingFirstSegmentAt = 12;  // u32 handle
constexpr size_t kDrawingSegmentSize = 22;

// Where a drawing's segments begin and how many the record counts; none when the record is missing or short.
struct DrawingChain {
    VHandle First = VHandle::None;
    u16 Count = 0;
};
DrawingChain DrawingChainOf(VMemHeap& heap, VHandle drawing);

// One line of a drawing, from (X1, Y1) to (X2, Y2) in printer pixels of the drawing's origin.
struct DrawingSegment {
    VHandle Next = VHandle::None;
    u16 Flags = 0;  // only segments whose flags are clear are drawn
    i32 X1 = 0;
    i32 Y1 = 0;
    i32 X2 = 0;
    i32 Y2 = 0;
};
// Nothing when the segment is missing or short.
std::optional<DrawingSegment> DrawingSegmentAt(VMemHeap& heap, VHandle segment);

// Hands `visit` each segment of the drawing, no more than the record counts, so that a damaged chain ends.
template <typename Visit>
void DrawingWalkSegments(VMemHeap& heap, VHandle drawing, Visit visit) {
    const DrawingChain chain = DrawingChainOf(heap, drawing);
    VHandle at = chain.First;
    for (u16 walked = 0; walked < chain.Count && at != VHandle::None; ++walked) {
        const std::optional<DrawingSegment> segment = DrawingSegmentAt(heap, at);
        if (!segment) return;
        visit(*segment);
        at = segment->Next;
    }
}

// Frees the segments from `first` on, no more than `count` of them, so that a damaged chain cannot loop.
void DrawingFreeSegments(VMemHeap& heap, VHandle first, u32 count);

// Frees the segments that the drawing record names.
void DrawingFreeChainOf(VMemHeap& heap, VHandle drawing);
