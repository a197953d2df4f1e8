// The bitmaps and metafiles of a document's pictures, listed so that none outlives the document.
#pragma once

#include "base/gdi.h"
#include "base/global_memory.h"
#include "core/memory/garray.h"

template <typename Handle, typename Closer>
class OwnedHandles {
public:
    OwnedHandles() = default;
    OwnedHandles(const OwnedHandles&) = delete;
    OwnedHandles& operator=(const OwnedHandles&) = delete;
    ~OwnedHandles() { FreeAll(); }

    size_t size() const { return handles_.size(); }

    // Takes the handle over and answers it. When memory is refused it is freed, and the answer is null.
    [[nodiscard]] Handle Add(Scoped<Handle, Closer> handle) {
        return handle && handles_.Add(handle.Get()) ? handle.Release() : Handle{};
    }

    // A handle that is not listed is not the document's to free.
    void RemoveFree(Handle handle) {
        if (handles_.Remove(handle)) Closer{}(handle);
    }

    void FreeAll() {
        std::ranges::for_each(handles_, Closer{});
        handles_.Clear();
    }

private:
    GArray<Handle, GArrayOrder::Sorted> handles_;
};

using HandleArray = OwnedHandles<HGLOBAL, GlobalCloser>;
using MetaArray = OwnedHandles<HMETAFILE, MetafileCloser>;
