/*
 * Loads a bitmap file into a global memory block: the head is parsed and checked, the block is
 * allocated, then the bits are read into it. DibReadBitmapInfo leaves the file at the first of the
 * bits, where DibLoadFile goes on reading.
 */
#include "core/picture/bmp_file.h"

#include "base/file.h"
#include "base/host_memory.h"
#include "core/picture/dib.h"

namespace {

constexpr u16 kBmpSignature = 0x4D42;  // "BM"
constexpr size_t kReadPiece = 32768;
constexpr size_t kLongestHead = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPV5HEADER) + MAXWORD * sizeof(RGBQUAD);
// A file may lack some of its bits, but a few bytes must not be able to claim any amount of memory.
constexpr i64 kMostMissingBytes = 16 << 20;

// Steps over the file header and answers the offset of the bits; 0 when there is no such header.
u32 ReadBitsOffset(ByteReader& reader) {
    // A copy of the reader tests the signature, so without a file header the reader still stands
    // at the info header.
    if (ByteReader(reader).U16() != kBmpSignature) return 0;
    // The field lies at offset 10, and reading its four bytes leaves the reader at 14, just past
    // the file header.
    reader.Seek(offsetof(BITMAPFILEHEADER, bfOffBits));
    return reader.U32();
}

bool IsAtKnownHeader(ByteReader reader) {
    const u32 size = reader.U32();
    return size == sizeof(BITMAPCOREHEADER) || size == sizeof(BITMAPINFOHEADER);
}

}  // namespace

UniqueGlobal DibReadBitmapInfo(HFILE file) {
    const std::optional<u32> start = FileSeek(file, 0, FILE_CURRENT);
    HostVector<u8> head;
    if (!start || !head.Resize(std::min<size_t>(FileRemaining(file), kLongestHead))) return {};
    if (!FileReadHuge(file, head.Span())) return {};

    ByteReader reader(head.Span());
    const u32 bitsOffset = ReadBitsOffset(reader);
    std::optional<DibParts> parts = IsAtKnownHeader(reader) ? ReadDibHead(reader) : std::nullopt;
    // Offsets count from where the file stood on entry, so a bitmap may begin inside a larger
    // file. An offset of 0 means the bits follow the head.
    if (!parts || !FileSeek(file, i64{*start} + (bitsOffset != 0 ? bitsOffset : static_cast<u32>(reader.Position())))) {
        return {};
    }

    const u32 held = FileRemaining(file);
    const u32 imageSize = parts->Header.biSizeImage = DibImageSize(parts->Header, held);
    // With 1000 bytes held, an image of up to 16778216 bytes is accepted.
    if (held == 0 || imageSize > held + kMostMissingBytes) return {};
    return DibAllocate(*parts, imageSize);
}

bool FileReadHuge(HFILE file, std::span<u8> bytes) {
    while (!bytes.empty()) {
        // 100000 bytes are read as three pieces of 32768 and one of 1696.
        const std::span<u8> piece = bytes.first(std::min(bytes.size(), kReadPiece));
        if (FileRead(file, piece) != piece.size()) return false;
        bytes = bytes.subspan(piece.size());
    }
    return true;
}

UniqueGlobal DibLoadFile(const wchar_t* fileName) {
    const UniqueFile file = OpenHostFile(fileName, HostFileMode::Read);
    if (!file) return {};
    UniqueGlobal dib = DibReadBitmapInfo(file.Get());
    // The result is not tested: a file that ends early still yields a bitmap.
    if (const GlobalView<u8> bytes{dib.Get()}) FileReadHuge(file.Get(), DibBits(bytes));
    DibMakeBottomUp(dib.Get());
    return dib;
}
