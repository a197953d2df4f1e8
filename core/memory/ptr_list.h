// A list that owns objects on the host's heap. They come in at the head and leave at either end.
#pragma once

#include <iterator>

#include "base/host_memory.h"
#include "core/memory/base_object.h"

template <typename T>
class PtrList : public BaseObject {
public:
    ~PtrList() override { RemoveAll(); }

    // From the head to the tail.
    auto begin() const { return std::reverse_iterator(objects_.end()); }
    auto end() const { return std::reverse_iterator(objects_.begin()); }
    size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }

    // Counted from the head; null beyond the tail.
    T* At(size_t index) const { return index < size() ? objects_[size() - 1 - index] : nullptr; }
    T* Head() const { return At(0); }

    // False for a null object, and when memory is refused; the object is then destroyed.
    [[nodiscard]] bool AddHead(HostPtr<T> object) {
        if (!object || !objects_.Append(nullptr)) return false;
        objects_.back() = object.release();
        return true;
    }

    // Null when the list is empty.
    HostPtr<T> RemoveHead() { return empty() ? nullptr : Take(size() - 1); }
    HostPtr<T> RemoveTail() { return empty() ? nullptr : Take(0); }

    void RemoveAll() {
        while (!empty()) RemoveHead();
        objects_ = {};
    }

private:
    HostPtr<T> Take(size_t index) {
        HostPtr<T> object(objects_[index]);
        objects_.Erase(index);
        return object;
    }

    HostVector<T*> objects_;  // the head is last
};
