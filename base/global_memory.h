// Movable global memory: owning a block, and seeing its contents while it is locked.
#pragma once

#include <windows.h>

#include <algorithm>
#include <span>

#include "base/scoped.h"

struct GlobalCloser {
    void operator()(HGLOBAL block) const { GlobalFree(block); }
};
using UniqueGlobal = Scoped<HGLOBAL, GlobalCloser>;

struct GlobalUnlocker {
    void operator()(HGLOBAL block) const { GlobalUnlock(block); }
};

// A locked block, seen as elements of T. False, and empty, when the block is null or smaller than one element.
template <typename T>
class [[nodiscard]] GlobalView {
public:
    GlobalView() = default;
    explicit GlobalView(HGLOBAL block) {
        void* memory = block ? GlobalLock(block) : nullptr;
        if (!memory) return;
        lock_.Reset(block);
        elements_ = {static_cast<T*>(memory), GlobalSize(block) / sizeof(T)};
    }

    explicit operator bool() const { return !elements_.empty(); }
    T* operator->() const { return elements_.data(); }
    T& operator*() const { return elements_.front(); }
    std::span<T> Span() const { return elements_; }

private:
    Scoped<HGLOBAL, GlobalUnlocker> lock_;
    std::span<T> elements_;
};

// A zero-filled block; null when memory is refused.
inline UniqueGlobal GlobalAllocate(size_t bytes) {
    return UniqueGlobal(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes));
}

// A block holding a copy of `elements`, followed by `extra` zeroed elements.
template <typename T>
UniqueGlobal GlobalCopyOf(std::span<const T> elements, size_t extra = 0) {
    UniqueGlobal block = GlobalAllocate((elements.size() + extra) * sizeof(T));
    if (const GlobalView<T> view{block.Get()}) std::ranges::copy(elements, view.Span().begin());
    return block;
}

// A block of the same size and contents; null when `block` is null or empty, or memory is refused.
inline UniqueGlobal GlobalDuplicate(HGLOBAL block) {
    const GlobalView<const BYTE> bytes(block);
    return bytes ? GlobalCopyOf(bytes.Span()) : UniqueGlobal();
}
