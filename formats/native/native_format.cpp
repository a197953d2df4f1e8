/*
 * Turns fonts into fixed byte records and back, and splits a stream into tagged records.
 * NativeRecordReader takes a tag, then a length, then the payload into one buffer that each record
 * reuses, and answers false as soon as the stream runs short.
 */
#include "formats/native/native_format.h"

#include <cstring>

#include "core/fonts/font_description.h"

namespace {

constexpr size_t kTailAt = offsetof(LOGFONTW, lfItalic);
static_assert(sizeof(LOGFONTW) - kTailAt == kFontTailSize);

// A height of -13 is stored as 0xFFF3 and read back as -13; values outside -32768 to 32767 do not
// survive.
u16 Low16(LONG value) {
    return static_cast<u16>(static_cast<u32>(value));
}

}  // namespace

std::array<u8, kFontRecordSize> FontRecordBytes(const FontParam& font, u8 flags) {
    const LOGFONTW description = DescriptionOf(font);
    std::array<u8, kFontRecordSize> bytes{};
    size_t at = 0;
    const auto put16 = [&](u16 value) {
        bytes[at++] = static_cast<u8>(value);
        bytes[at++] = static_cast<u8>(value >> 8);
    };
    put16(font.Size);
    for (const LONG value : {description.lfHeight, description.lfWidth, description.lfEscapement,
                             description.lfOrientation, description.lfWeight}) {
        put16(Low16(value));
    }
    // Six 16-bit values put `at` at 12, so the tail fills bytes 12 to 83 and the flag byte is the
    // 85th.
    std::memcpy(bytes.data() + at, reinterpret_cast<const u8*>(&description) + kTailAt, kFontTailSize);
    bytes[at + kFontTailSize] = flags;
    return bytes;
}

FontParam ReadFontRecord(ByteReader& reader) {
    FontParam font{};
    font.Size = reader.U16();
    LOGFONTW description{};
    for (LONG* value : {&description.lfHeight, &description.lfWidth, &description.lfEscapement,
                        &description.lfOrientation, &description.lfWeight}) {
        *value = reader.I16();
    }
    const std::span<const u8> tail = reader.Bytes(kFontTailSize);
    // Without a tail, the style fields and the face name stay zero.
    if (!tail.empty()) std::memcpy(reinterpret_cast<u8*>(&description) + kTailAt, tail.data(), kFontTailSize);
    // A face read from a file need not end within its 32 units.
    description.lfFaceName[LF_FACESIZE - 1] = 0;
    SetDescription(font, description);
    return font;
}

bool NativeRecordReader::ReadTag(u16& tag) {
    std::array<u8, sizeof(u16)> bytes;
    if (!StreamRead(stream_, bytes)) return false;
    tag = static_cast<u16>(bytes[0] | (bytes[1] << 8));
    return true;
}

bool NativeRecordReader::ReadRest(u16 tag, NativeRecord& record) {
    std::array<u8, sizeof(u16)> bytes;
    if (!StreamRead(stream_, bytes)) return false;
    const size_t length = bytes[0] | (bytes[1] << 8);
    // A length of 0 succeeds with an empty payload. `record` is filled in only once the whole
    // payload has arrived.
    if (!payload_.Resize(length) || !StreamRead(stream_, payload_.Span())) return false;
    record = {tag, payload_.Span()};
    return true;
}

bool NativeRecordReader::Next(NativeRecord& record) {
    u16 tag = 0;
    return ReadTag(tag) && ReadRest(tag, record);
}
