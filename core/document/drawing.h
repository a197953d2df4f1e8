// A drawing: the object record of a line-graphics run, and the chain of segment records that hangs from it by heap
// handles. Each segment's first dword is the handle of the next; the record counts them.
#pragma once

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

// Frees the segments from `first` on, no more than `count` of them, so that a damaged chain cannot loop.
void DrawingFreeSegments(VMemHeap& heap, VHandle first, u32 count);

// Frees the segments that the drawing record names.
void DrawingFreeChainOf(VMemHeap& heap, VHandle drawing);
