// Builds a stored record field by field, little-endian, so that both targets write the same bytes.
#pragma once

#include <span>

#include "base/host_memory.h"

// When memory is refused the writer fails for good, so a whole record can be written and checked once.
class ByteWriter {
public:
    bool Ok() const { return ok_; }
    size_t Position() const { return bytes_.size(); }
    std::span<const u8> Written() const { return bytes_.Span(); }

    void U8(u8 value) { Field(value, sizeof value); }
    void U16(u16 value) { Field(value, sizeof value); }
    void U32(u32 value) { Field(value, sizeof value); }
    void I16(i16 value) { U16(static_cast<u16>(value)); }
    void I32(i32 value) { U32(static_cast<u32>(value)); }

    void Bytes(std::span<const u8> bytes) { ok_ = ok_ && bytes_.Append(bytes); }
    void Zeros(size_t count) { ok_ = ok_ && count <= SIZE_MAX - Position() && bytes_.Resize(Position() + count); }

    void Utf16(std::span<const wchar_t> text) {
        for (const wchar_t unit : text) U16(unit);
    }

    // Fills in a field that was written before its value was known.
    void PatchU16(size_t position, u16 value) { Store(position, value, sizeof value); }
    void PatchU32(size_t position, u32 value) { Store(position, value, sizeof value); }

    // Starts the next record in the same memory.
    void Clear() { bytes_.Clear(); }

private:
    void Field(u32 value, size_t width) {
        const size_t position = Position();
        Zeros(width);
        Store(position, value, width);
    }

    void Store(size_t position, u32 value, size_t width) {
        ok_ = ok_ && position <= Position() && width <= Position() - position;
        for (size_t i = 0; ok_ && i < width; ++i) bytes_[position + i] = static_cast<u8>(value >> (8 * i));
    }

    HostVector<u8> bytes_;
    bool ok_ = true;
};
