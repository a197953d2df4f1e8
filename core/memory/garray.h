// A growable array of plain values that are looked up and removed by value.
#pragma once

#include <optional>

#include "base/host_memory.h"

enum class GArrayOrder { AsAdded, Sorted };

// An empty array holds no memory. Adding may move the elements.
template <typename T, GArrayOrder Order = GArrayOrder::AsAdded>
class GArray {
public:
    T* begin() { return elements_.begin(); }
    T* end() { return elements_.end(); }
    const T* begin() const { return elements_.begin(); }
    const T* end() const { return elements_.end(); }
    size_t size() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }
    T& back() { return elements_.back(); }
    const T& back() const { return elements_.back(); }
    T& operator[](size_t index) { return elements_[index]; }
    const T& operator[](size_t index) const { return elements_[index]; }

    // The new element's index, in a sorted array before its equals. Nothing, and no change, when memory is refused.
    [[nodiscard]] std::optional<size_t> Add(const T& value) {
        size_t index = size();
        if constexpr (Order == GArrayOrder::Sorted) index = Search(value);
        return elements_.Insert(index, value) ? std::optional(index) : std::nullopt;
    }

    // The index of the first match.
    std::optional<size_t> Find(const T& value) const {
        const size_t index = Search(value);
        return index < size() && elements_[index] == value ? std::optional(index) : std::nullopt;
    }

    void RemoveAt(size_t index) {
        if (index < size()) elements_.Erase(index);
        if (empty()) Clear();
    }

    // False when the value is not there.
    bool Remove(const T& value) {
        const std::optional<size_t> index = Find(value);
        if (index) RemoveAt(*index);
        return index.has_value();
    }

    void Clear() { elements_ = {}; }

private:
    // Where the value is, or would be put.
    size_t Search(const T& value) const {
        if constexpr (Order == GArrayOrder::Sorted) {
            return std::ranges::lower_bound(elements_, value) - begin();
        } else {
            return std::ranges::find(elements_, value) - begin();
        }
    }

    HostVector<T> elements_;
};
