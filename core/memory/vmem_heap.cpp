/*
 * Finds memory for the heap's blocks, either from the system or by writing another block to the
 * swap file and reusing its memory. VMemBlockAdd makes only a record; VMemSwapIn then gets the
 * memory and formats it for an empty block, or reads the old contents back. A block's number is in
 * InMemory just while the block has memory, so the two change together. Failures to be reported
 * wait in PendingNotification for the calling function to send.
 */
#include "core/memory/vmem_heap.h"

#include "base/global_memory.h"
#include "include/engine_notifications.h"

namespace {

constexpr size_t kMaxBlocks = 0xFFFF;
constexpr size_t kFewestBlocksInMemory = 2;
constexpr size_t kFreeMemoryThreshold = 0x10000;

// Fixed memory, whose handle is its address: locking a block then costs no call to the system.
UniqueGlobal AllocateBlockMemory(const VMemHeap& heap) {
    return UniqueGlobal(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, heap.BlockSize));
}

// Only for a block in memory, since its number has to be found in InMemory.
UniqueGlobal TakeMemoryFrom(VMemHeap& heap, BlockRec& block) {
    heap.InMemory.Erase(std::ranges::find(heap.InMemory, block.Number) - heap.InMemory.begin());
    return UniqueGlobal(std::exchange(block.Memory, nullptr));
}

// The unlocked block in memory that is nearest the tail of the list.
BlockRec* FindVictim(VMemHeap& heap) {
    BlockRec* victim = nullptr;
    for (const u16 number : heap.InMemory) {
        if (heap.Block(number).LockCount > 0) continue;
        if (!victim || heap.List.PlaceOf(number) < heap.List.PlaceOf(victim->Number)) victim = &heap.Block(number);
    }
    return victim;
}

// Writes a victim out and answers the memory it had.
UniqueGlobal VMemSwapOut(VMemHeap& heap) {
    BlockRec* victim = FindVictim(heap);
    if (!victim) return {};
    // The memory is taken only after the whole record is written, so a failed write leaves the
    // block in memory with its contents.
    if (SwapFileWrite(heap.Swap, *victim)) return TakeMemoryFrom(heap, *victim);
    heap.PendingNotification = WLN_SWAPWRITEFAILED;
    return {};
}

UniqueGlobal AllocateElseSwap(VMemHeap& heap) {
    if (UniqueGlobal memory = AllocateBlockMemory(heap)) return memory;
    heap.LowMemory = true;
    if (heap.InMemory.size() > kFewestBlocksInMemory) return VMemSwapOut(heap);
    heap.PendingNotification = WLN_FAILED;
    return {};
}

UniqueGlobal SwapElseAllocate(VMemHeap& heap) {
    if (UniqueGlobal memory = VMemSwapOut(heap)) return memory;
    return AllocateBlockMemory(heap);
}

UniqueGlobal VMemNewBlock(VMemHeap& heap) {
    // Until the system refuses a block, the figure is 0x10001, just over the threshold, so that
    // only the limit of 300 blocks decides and GlobalCompact is not called.
    const size_t freeMemory = heap.LowMemory ? GlobalCompact(0) : kFreeMemoryThreshold + 1;
    if (heap.InMemory.size() < kMaxBlocksInMemory && freeMemory > kFreeMemoryThreshold) return AllocateElseSwap(heap);
    if (freeMemory >= 2 * kFreeMemoryThreshold) heap.LowMemory = false;
    return SwapElseAllocate(heap);
}

bool FillWith(VMemHeap& heap, BlockRec& block, UniqueGlobal memory) {
    // Listed before the block gets the memory, because VMemBlockRelease below must find the
    // number.
    if (!memory || !heap.InMemory.Append(block.Number)) return false;
    block.Memory = static_cast<u8*>(memory.Release());
    if (block.IsEmpty()) {
        // Reused memory still holds the victim's bytes here; BlockTakePiece zeroes each payload.
        BlockFormat(block);
    } else if (!SwapFileRead(heap.Swap, block)) {
        VMemBlockRelease(heap, block);
    }
    return block.Memory != nullptr;
}

}  // namespace

BlockRec* VMemBlockAdd(VMemHeap& heap) {
    // Numbers start at 1, so no handle into a block equals VHandle::None.
    const size_t number = heap.Blocks.size() + 1;
    const BlockRec released{.Number = static_cast<u16>(number), .Size = heap.BlockSize, .LargestFree = heap.BlockSize};
    if (number > kMaxBlocks || !heap.Blocks.Append(released)) return nullptr;
    if (heap.List.Add(released.LargestFree)) return &heap.Blocks.back();
    heap.Blocks.Truncate(number - 1);
    return nullptr;
}

bool VMemSwapIn(VMemHeap& heap, BlockRec& block) {
    return block.Memory || FillWith(heap, block, VMemNewBlock(heap));
}

void VMemBlockRelease(VMemHeap& heap, BlockRec& block) {
    TakeMemoryFrom(heap, block).Reset();
}
