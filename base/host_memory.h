// Objects and arrays on the host's heap. It can refuse, which the standard containers cannot report without throwing.
#pragma once

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "include/host_shared.h"

struct HostDeleter {
    template <typename T>
    void operator()(T* object) const {
        std::destroy_at(object);
        HostShrHeapFree(object);
    }
};

template <typename T>
using HostPtr = std::unique_ptr<T, HostDeleter>;

// Null when memory is refused.
template <typename T, typename... Arguments>
[[nodiscard]] HostPtr<T> MakeOnHost(Arguments&&... arguments) {
    void* memory = HostShrHeapAlloc(sizeof(T));
    return HostPtr<T>(memory ? new (memory) T(std::forward<Arguments>(arguments)...) : nullptr);
}

// A growing array of plain values. An operation that answers false has changed nothing.
template <typename T>
class HostVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    HostVector() = default;
    HostVector(HostVector&& other) noexcept { Swap(other); }
    HostVector& operator=(HostVector&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~HostVector() {
        if (data_) HostShrHeapFree(data_);
    }

    // Lower case, so that range-for, the algorithms and std::span take it as it is.
    T* data() { return data_; }
    const T* data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& back() { return Span().back(); }
    const T& back() const { return Span().back(); }
    T& operator[](size_t index) { return Span()[index]; }
    const T& operator[](size_t index) const { return Span()[index]; }

    std::span<T> Span() { return {data_, size_}; }
    std::span<const T> Span() const { return {data_, size_}; }

    [[nodiscard]] bool Reserve(size_t count) {
        if (count <= capacity_) return true;
        if (count > kMaxCount) return false;
        const size_t capacity = std::clamp(capacity_ * 2, count, kMaxCount);
        const auto bytes = static_cast<u32>(capacity * sizeof(T));
        void* memory = data_ ? HostShrHeapRealloc(data_, bytes) : HostShrHeapAlloc(bytes);
        if (!memory) return false;
        data_ = static_cast<T*>(memory);
        capacity_ = capacity;
        return true;
    }

    // New elements are value-initialised.
    [[nodiscard]] bool Resize(size_t count) {
        if (!Reserve(count)) return false;
        if (count > size_) std::fill(end(), data_ + count, T{});
        size_ = count;
        return true;
    }

    // `values` must not lie in this array, which may move.
    [[nodiscard]] bool Insert(size_t index, std::span<const T> values) {
        if (values.size() > kMaxCount || !Reserve(size_ + values.size())) return false;
        std::copy_backward(data_ + index, end(), end() + values.size());
        std::ranges::copy(values, data_ + index);
        size_ += values.size();
        return true;
    }
    [[nodiscard]] bool Insert(size_t index, T value) { return Insert(index, std::span<const T>(&value, 1)); }
    [[nodiscard]] bool Append(std::span<const T> values) { return Insert(size_, values); }
    [[nodiscard]] bool Append(T value) { return Insert(size_, value); }

    void Erase(size_t index, size_t count = 1) {
        std::copy(data_ + index + count, end(), data_ + index);
        size_ -= count;
    }
    void Truncate(size_t count) { size_ = std::min(size_, count); }
    void Clear() { size_ = 0; }

private:
    static constexpr size_t kMaxCount = std::numeric_limits<i32>::max() / sizeof(T);

    void Swap(HostVector& other) {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    T* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};
