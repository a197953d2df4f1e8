// Reads little-endian fields from bytes that cannot be trusted.
#pragma once

#include <span>

#include "include/integers.h"

// A read past the end gives zero and makes the reader fail for good, so a whole record can be read and checked once.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const u8> bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }

    u8 U8() { return static_cast<u8>(Field(sizeof(u8))); }
    u16 U16() { return static_cast<u16>(Field(sizeof(u16))); }
    u32 U32() { return Field(sizeof(u32)); }
    i16 I16() { return static_cast<i16>(U16()); }
    i32 I32() { return static_cast<i32>(U32()); }

    // The next `count` bytes; empty when there are fewer.
    std::span<const u8> Bytes(size_t count) {
        if (!ok_ || count > Remaining()) {
            Fail();
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    void Utf16(std::span<wchar_t> text) {
        for (wchar_t& unit : text) unit = U16();
    }

    void Skip(size_t count) { Bytes(count); }

    void Seek(size_t position) {
        if (!ok_ || position > bytes_.size()) return Fail();
        position_ = position;
    }

    // Also for the caller, when a field that was read makes no sense.
    void Fail() {
        ok_ = false;
        position_ = bytes_.size();
    }

private:
    u32 Field(size_t width) {
        u32 value = 0;
        int shift = 0;
        for (const u8 byte : Bytes(width)) {
            value |= u32{byte} << shift;
            shift += 8;
        }
        return value;
    }

    std::span<const u8> bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};
