// The heap that holds all of a document's data. It hands out 32-bit handles, which become pointers only while they are
// locked, so that it can write the blocks nobody is using to a swap file.
//
// A call that needs memory may notify the owner's parent of a failure before it returns.
#pragma once

#include <windows.h>

#include <span>

#include "base/scoped.h"
#include "core/memory/vmem_heap.h"

// The block's number in the high half, the payload's offset in that block in the low half.
enum class VHandle : u32 { None = 0 };

// The largest allocation that a document's heap is set up for.
constexpr size_t kVMemMaxPayload = 16384;

// False when there is no swap file, or when a block that holds `maxPayload` would pass 64 KB.
[[nodiscard]] bool VMemInit(HWND owner, VMemHeap& heap, size_t maxPayload = kVMemMaxPayload);

// Frees everything, locked or not. False when the swap file is left behind.
bool VMemDestroy(VMemHeap& heap);

// Zero-filled. None for no bytes, for more than a block holds, and when memory is refused.
[[nodiscard]] VHandle VMemAlloc(VMemHeap& heap, size_t bytes);

// The handle may change, so hold no lock on it. Added bytes are zero. On None the old allocation is untouched.
[[nodiscard]] VHandle VMemReAlloc(VMemHeap& heap, VHandle handle, size_t bytes);

// Reads a swapped block back in order to free the piece. Answers None, or the handle itself when nothing was freed.
VHandle VMemFree(VMemHeap& heap, VHandle handle);

// The bytes that were asked for; 0 when the handle cannot be locked.
size_t VMemSize(VMemHeap& heap, VHandle handle);

// The locks outstanding. There are none between two messages.
int VMemLockCount(const VMemHeap& heap);

// The offset of the piece's header in its block.
inline int VMemPieceOf(VHandle handle) {
    return LOWORD(handle) - kPieceHeaderSize;
}

// Null for None, and for whatever else cannot be a handle of this heap.
inline BlockRec* VMemBlockOf(VMemHeap& heap, VHandle handle) {
    const size_t index = size_t{HIWORD(handle)} - 1;
    const int offset = LOWORD(handle);
    const bool inBlock = offset >= kPieceHeaderSize && offset < heap.BlockSize && offset % kPieceAlignment == 0;
    return inBlock && index < heap.Blocks.size() ? heap.Blocks.data() + index : nullptr;
}

// The slow path of VMemLock.
std::span<u8> VMemLockSwapped(VMemHeap& heap, VHandle handle);

// The payload, or a null span on failure; a success wants one VMemUnlock. Prefer VMemView, which cannot forget that.
[[nodiscard]] inline std::span<u8> VMemLock(VMemHeap& heap, VHandle handle) {
    BlockRec* block = VMemBlockOf(heap, handle);
    if (!block) return {};
    if (!block->Memory) return VMemLockSwapped(heap, handle);
    ++block->LockCount;
    return block->Payload(VMemPieceOf(handle));
}

// A block whose last piece was freed under a lock keeps its memory until the lock ends.
inline void VMemUnlock(VMemHeap& heap, VHandle handle) {
    BlockRec* block = VMemBlockOf(heap, handle);
    if (!block || block->LockCount == 0) return;
    if (--block->LockCount == 0 && block->IsEmpty()) VMemBlockRelease(heap, *block);
}

struct VMemCloser {
    VMemHeap* Heap = nullptr;
    void operator()(VHandle handle) const { VMemFree(*Heap, handle); }
};
using UniqueVMem = Scoped<VHandle, VMemCloser>;

struct VMemUnlocker {
    VMemHeap* Heap = nullptr;
    void operator()(VHandle handle) const { VMemUnlock(*Heap, handle); }
};

// A locked allocation, seen as elements of T. False when it cannot be locked or is smaller than one element.
template <typename T>
class [[nodiscard]] VMemView {
public:
    VMemView() = default;
    VMemView(VMemHeap& heap, VHandle handle)
        : bytes_(VMemLock(heap, handle)), lock_(bytes_.data() ? handle : VHandle::None, {&heap}) {}
    VMemView(VMemView&& other) noexcept : bytes_(std::exchange(other.bytes_, {})), lock_(std::move(other.lock_)) {}
    VMemView& operator=(VMemView&& other) noexcept {
        bytes_ = std::exchange(other.bytes_, {});
        lock_ = std::move(other.lock_);
        return *this;
    }

    explicit operator bool() const { return bytes_.size() >= sizeof(T); }
    T* operator->() const { return &Span().front(); }
    T& operator*() const { return Span().front(); }
    std::span<T> Span() const { return As<T>(bytes_); }
    VHandle Handle() const { return lock_.Get(); }

    // What lies behind a record of variable length, such as its text.
    template <typename Element>
    std::span<Element> Trailing() const {
        static_assert(sizeof(T) % alignof(Element) == 0);
        return *this ? As<Element>(bytes_.subspan(sizeof(T))) : std::span<Element>();
    }

    void Reset() { *this = {}; }

private:
    template <typename Element>
    static std::span<Element> As(std::span<u8> bytes) {
        static_assert(alignof(Element) <= kPieceAlignment, "a record with pointer-wide fields needs #pragma pack(4)");
        return {reinterpret_cast<Element*>(bytes.data()), bytes.size() / sizeof(Element)};
    }

    std::span<u8> bytes_;
    Scoped<VHandle, VMemUnlocker> lock_;
};

// VMemAlloc for an allocation that is freed again unless it is released to its final owner.
inline UniqueVMem VMemAllocate(VMemHeap& heap, size_t bytes) {
    return UniqueVMem(VMemAlloc(heap, bytes), {&heap});
}

// An allocation holding a copy of `elements`, followed by `extra` zeroed elements.
template <typename T>
UniqueVMem VMemCopyOf(VMemHeap& heap, std::span<const T> elements, size_t extra = 0) {
    UniqueVMem copy = VMemAllocate(heap, (elements.size() + extra) * sizeof(T));
    const VMemView<T> view(heap, copy.Get());
    if (!view) return {};
    std::ranges::copy(elements, view.Span().begin());
    return copy;
}
