// The bitmaps and metafiles of a document's pictures, listed so that none outlives the document.
//
// A picture record names its handle by a token: a 32-bit number that stays the same size in both builds, where the
// handle itself may be as wide as a pointer. Token 0 names nothing.
#pragma once

#include "base/gdi.h"
#include "base/global_memory.h"
#include "base/host_memory.h"
#include "include/integers.h"

template <typename Handle, typename Closer>
class OwnedHandles {
public:
    OwnedHandles() = default;
    OwnedHandles(const OwnedHandles&) = delete;
    OwnedHandles& operator=(const OwnedHandles&) = delete;
    ~OwnedHandles() { FreeAll(); }

    // The handles still held.
    size_t size() const {
        return static_cast<size_t>(std::ranges::count_if(slots_, [](Handle h) { return h; }));
    }

    // Takes the handle over and answers its token. When memory is refused it is freed, and the answer is 0.
    [[nodiscard]] u32 Add(Scoped<Handle, Closer> handle) {
        if (!handle) return 0;
        for (size_t index = 0; index < slots_.size(); ++index) {
            if (!slots_[index]) {
                slots_[index] = handle.Release();
                return static_cast<u32>(index + 1);
            }
        }
        if (!slots_.Insert(slots_.size(), handle.Get())) return 0;
        handle.Release();
        return static_cast<u32>(slots_.size());
    }

    // Null for a token that names nothing held.
    Handle Find(u32 token) const { return token > 0 && token <= slots_.size() ? slots_[token - 1] : Handle{}; }

    // Frees what the token names and forgets it; a token that names nothing is passed over.
    void RemoveFree(u32 token) {
        const Handle handle = Find(token);
        if (!handle) return;
        slots_[token - 1] = Handle{};
        Closer{}(handle);
    }

    void FreeAll() {
        for (Handle handle : slots_) {
            if (handle) Closer{}(handle);
        }
        slots_ = {};
    }

private:
    HostVector<Handle> slots_;
};

using HandleArray = OwnedHandles<HGLOBAL, GlobalCloser>;
using MetaArray = OwnedHandles<HMETAFILE, MetafileCloser>;
