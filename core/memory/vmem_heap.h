// The state of a document heap, and which of its blocks are in memory. Its users want core/memory/vmem.h.
#pragma once

#include <windows.h>

#include "base/host_memory.h"
#include "core/memory/block_list.h"
#include "core/memory/heap_block.h"
#include "core/memory/swap_file.h"

// Exceeded only while every block in memory is locked, or the swap file cannot be written.
constexpr size_t kMaxBlocksInMemory = 300;

// Idle, refusing every request, before VMemInit and after VMemDestroy.
struct VMemHeap {
    VMemHeap() = default;
    VMemHeap(const VMemHeap&) = delete;
    VMemHeap& operator=(const VMemHeap&) = delete;
    ~VMemHeap();

    BlockRec& Block(u16 number) { return Blocks[number - 1]; }

    HostVector<BlockRec> Blocks;  // adding a block may move the records, but never a block's memory
    BlockList List;
    HostVector<u16> InMemory;  // block numbers, in no order
    SwapFile Swap;
    u16 BlockSize = 0;
    bool LowMemory = false;  // the system has refused a block, so it is asked how much it has left
    HWND Owner = nullptr;
    WORD PendingNotification = 0;  // held until the heap is in order again, because the parent may call back
};

// A new block at the head of the list, empty and still without memory; null when none can be had.
BlockRec* VMemBlockAdd(VMemHeap& heap);

// Sees to it that a block is in memory, swapping out another if need be. A failure loses nothing.
[[nodiscard]] bool VMemSwapIn(VMemHeap& heap, BlockRec& block);

// Gives a block's memory back to the system. The block keeps its number and its place in the list.
void VMemBlockRelease(VMemHeap& heap, BlockRec& block);
