// Writing a copy into blocks of a size fixed beforehand. A writer without a block only counts, so the walk that fills
// a block is first run to size it, and the two cannot disagree.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "include/integers.h"

// A write that does not fit writes nothing and fails the writer for good, so a whole copy is checked once at its end.
template <typename T>
class SpanWriter {
public:
    SpanWriter() = default;  // counts only
    explicit SpanWriter(std::span<T> out) : out_(out), counting_(false) {}

    bool Ok() const { return ok_; }
    size_t Position() const { return position_; }

    void Put(std::span<const T> items) {
        PutAt(position_, items);
        if (ok_) position_ += items.size();
    }
    void Put(T item) { Put(std::span<const T>(&item, 1)); }

    void Fill(size_t count, T value = T{}) {
        if (!Fits(position_, count)) return;
        if (!counting_) std::fill_n(out_.begin() + static_cast<std::ptrdiff_t>(position_), count, value);
        position_ += count;
    }

    // Stores over what was written before, or just behind it without counting it, as the NUL behind a text.
    void PutAt(size_t position, std::span<const T> items) {
        if (!Fits(position, items.size()) || counting_) return;
        std::ranges::copy(items, out_.begin() + static_cast<std::ptrdiff_t>(position));
    }

private:
    bool Fits(size_t position, size_t count) {
        ok_ = ok_ && (counting_ || (position <= out_.size() && count <= out_.size() - position));
        return ok_;
    }

    std::span<T> out_;
    size_t position_ = 0;
    bool counting_ = true;
    bool ok_ = true;
};

using TextWriter = SpanWriter<wchar_t>;

// The scrap's fields, little-endian on both targets.
class ScrapWriter : public SpanWriter<u8> {
public:
    using SpanWriter::SpanWriter;

    void U8(u8 value) { Field(value, sizeof value); }
    void U16(u16 value) { Field(value, sizeof value); }
    void U32(u32 value) { Field(value, sizeof value); }
    // A u16 at the start of a 4-byte slot.
    void U16Slot(u16 value) {
        U16(value);
        Fill(sizeof(u16));
    }

    void PatchU16(size_t position, u16 value) { Patch(position, value, sizeof value); }
    void PatchU32(size_t position, u32 value) { Patch(position, value, sizeof value); }

private:
    static std::array<u8, 4> LittleEndian(u32 value, size_t width) {
        std::array<u8, 4> bytes{};
        for (size_t i = 0; i < width; ++i) bytes[i] = static_cast<u8>(value >> (8 * i));
        return bytes;
    }
    void Field(u32 value, size_t width) {
        const auto bytes = LittleEndian(value, width);
        Put(std::span<const u8>(bytes.data(), width));
    }
    void Patch(size_t position, u32 value, size_t width) {
        const auto bytes = LittleEndian(value, width);
        PutAt(position, std::span<const u8>(bytes.data(), width));
    }
};
