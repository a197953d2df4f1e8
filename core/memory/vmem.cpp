#include "core/memory/vmem.h"

#include "core/upcalls.h"

namespace {

// Offsets in a block, and the sizes of its pieces, are 16-bit.
constexpr int kLargestBlock = 0xFFFF;

bool IsAllowedSize(const VMemHeap& heap, size_t bytes) {
    return bytes > 0 && bytes < heap.BlockSize && PieceSizeFor(bytes) <= heap.BlockSize;
}

auto NotifyOnReturn(VMemHeap& heap) {
    return Finally([&heap] {
        if (const WORD code = std::exchange(heap.PendingNotification, 0)) NotifyFromHeap(heap.Owner, code);
    });
}

// The block nearest the head that has room for the piece, or else a new one; in memory either way.
BlockRec* VMemFindBlock(VMemHeap& heap, int pieceSize) {
    const std::optional<u16> number = heap.List.FirstFit(pieceSize);
    BlockRec* block = number ? &heap.Block(*number) : VMemBlockAdd(heap);
    return block && VMemSwapIn(heap, *block) ? block : nullptr;
}

// Where a block goes in the list when it has to be read back.
enum class ReadBack { ToHead, InPlace };

// A block read back to be locked goes to the head, so that it is the last to leave again. One read back to resize or
// free a piece keeps its place, as one read back for an allocation does.
bool BringIntoUse(VMemHeap& heap, BlockRec& block, ReadBack place) {
    if (block.Memory) return true;
    if (block.IsEmpty() || !VMemSwapIn(heap, block)) return false;
    if (place == ReadBack::ToHead) heap.List.MoveToHead(block.Number);
    return true;
}

// The block of an allocation that has not been freed, in memory.
BlockRec* BlockHolding(VMemHeap& heap, VHandle handle, ReadBack place) {
    BlockRec* block = VMemBlockOf(heap, handle);
    if (!block || !BringIntoUse(heap, *block, place)) return nullptr;
    return BlockHoldsPiece(*block, VMemPieceOf(handle)) ? block : nullptr;
}

VHandle TakePiece(VMemHeap& heap, size_t bytes) {
    BlockRec* block = VMemFindBlock(heap, PieceSizeFor(bytes));
    if (!block) return VHandle::None;
    const int piece = BlockTakePiece(*block, bytes);
    heap.List.SetRoom(block->Number, block->LargestFree);
    return static_cast<VHandle>(MAKELONG(piece + kPieceHeaderSize, block->Number));
}

void FreePiece(VMemHeap& heap, BlockRec& block, int piece) {
    BlockFreePiece(block, piece);
    heap.List.SetRoom(block.Number, block.LargestFree);
    if (block.IsEmpty() && block.LockCount == 0) VMemBlockRelease(heap, block);
}

VHandle MoveToLargerPiece(VMemHeap& heap, VHandle handle, size_t bytes) {
    const VMemView<const u8> old(heap, handle);  // the lock keeps the old block from being swapped out for the new
    const VHandle moved = TakePiece(heap, bytes);
    if (moved == VHandle::None) return VHandle::None;
    std::ranges::copy(old.Span(), VMemView<u8>(heap, moved).Span().begin());
    FreePiece(heap, *VMemBlockOf(heap, handle), VMemPieceOf(handle));
    return moved;
}

}  // namespace

VMemHeap::~VMemHeap() {
    VMemDestroy(*this);
}

bool VMemInit(HWND owner, VMemHeap& heap, size_t maxPayload) {
    VMemDestroy(heap);
    if (maxPayload > kLargestBlock || PieceSizeFor(maxPayload) > kLargestBlock) return false;
    // A drive that is not ready must fail the call, not put up a message box. The host's other modes stay.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS);
    if (!SwapFileCreate(heap.Swap)) return false;
    heap.BlockSize = static_cast<u16>(PieceSizeFor(maxPayload));
    heap.Owner = owner;
    return true;
}

bool VMemDestroy(VMemHeap& heap) {
    while (!heap.InMemory.empty()) VMemBlockRelease(heap, heap.Block(heap.InMemory.back()));
    heap.Blocks = {};
    heap.List = {};
    heap.InMemory = {};
    heap.BlockSize = 0;
    heap.LowMemory = false;
    return SwapFileDelete(heap.Swap);
}

VHandle VMemAlloc(VMemHeap& heap, size_t bytes) {
    const auto notify = NotifyOnReturn(heap);
    return IsAllowedSize(heap, bytes) ? TakePiece(heap, bytes) : VHandle::None;
}

VHandle VMemReAlloc(VMemHeap& heap, VHandle handle, size_t bytes) {
    const auto notify = NotifyOnReturn(heap);
    BlockRec* block = IsAllowedSize(heap, bytes) ? BlockHolding(heap, handle, ReadBack::InPlace) : nullptr;
    if (!block) return VHandle::None;
    if (!BlockResizePiece(*block, VMemPieceOf(handle), bytes)) return MoveToLargerPiece(heap, handle, bytes);
    heap.List.SetRoom(block->Number, block->LargestFree);
    return handle;
}

VHandle VMemFree(VMemHeap& heap, VHandle handle) {
    const auto notify = NotifyOnReturn(heap);
    BlockRec* block = BlockHolding(heap, handle, ReadBack::InPlace);
    if (!block) return handle;
    FreePiece(heap, *block, VMemPieceOf(handle));
    return VHandle::None;
}

std::span<u8> VMemLockSwapped(VMemHeap& heap, VHandle handle) {
    const auto notify = NotifyOnReturn(heap);
    return BlockHolding(heap, handle, ReadBack::ToHead) ? VMemLock(heap, handle) : std::span<u8>();
}

size_t VMemSize(VMemHeap& heap, VHandle handle) {
    return VMemView<const u8>(heap, handle).Span().size();
}

int VMemLockCount(const VMemHeap& heap) {
    int count = 0;
    for (const BlockRec& block : heap.Blocks) count += block.LockCount;
    return count;
}
