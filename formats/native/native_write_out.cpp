#include "formats/native/native_write_out.h"

#include <array>

#include "formats/native/native_format.h"

bool NativeOut::Record(u16 tag, size_t length) {
    if (length > kLargestPayload) return false;
    U16(tag);
    U16(static_cast<u16>(length));
    return Ok();
}

void NativeOut::U16(u16 value) {
    const std::array<u8, 2> bytes{static_cast<u8>(value), static_cast<u8>(value >> 8)};
    Bytes(bytes);
}

void NativeOut::U32(u32 value) {
    U16(static_cast<u16>(value));
    U16(static_cast<u16>(value >> 16));
}
