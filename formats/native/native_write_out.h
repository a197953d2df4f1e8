// The records of a native document as they go to the stream: a tag, the payload's length, then its fields, each
// written little-endian so that both builds write the same bytes.
#pragma once

#include <span>
#include <string_view>

#include "formats/file_stream.h"
#include "include/integers.h"

// A failed write leaves the stream failed for good (FileStream::WriteFailed), so a writer may put many fields and
// ask once whether all of them went.
class NativeOut {
public:
    explicit NativeOut(FileStream& stream) : stream_(stream) {}

    // Starts a record. False, writing nothing, for a payload that its 16-bit length cannot hold.
    [[nodiscard]] bool Record(u16 tag, size_t length);

    void U8(u8 value) { Bytes({&value, 1}); }
    void U16(u16 value);
    void U32(u32 value);
    void Bytes(std::span<const u8> bytes) { (void)StreamWrite(stream_, bytes); }
    // One byte for each character.
    void Text(std::wstring_view text) { (void)StreamWriteW(stream_, text); }

    bool Ok() const { return !stream_.WriteFailed; }
    FileStream& Stream() const { return stream_; }

private:
    FileStream& stream_;
};
