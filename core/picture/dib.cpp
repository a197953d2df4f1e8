/*
 * Checks packed bitmaps that come from outside and rewrites them in one form that GDI can be
 * handed. ReadDibHead turns a core or a longer header into a 40-byte one and collects masks and
 * colours; DescribePackedDib adds the image size and the bits; DibAllocate and DibFromBytes copy
 * those parts into a new block. The parts are spans into the source, so the source bytes must
 * outlive them. DibBits and DibMakeBottomUp believe the header they find, so they need a block
 * that was laid out here or has passed DibIsStandard.
 */
#include "core/picture/dib.h"

#include <cstddef>
#include <limits>

namespace {

constexpr u32 kMaskBytes = 3 * sizeof(DWORD);
// DibParts returns both extents as u16, so a larger one must be refused here, not cut down there.
constexpr i64 kMaxExtent = std::numeric_limits<u16>::max();
constexpr u32 kMaxColors = std::numeric_limits<u16>::max();
// Leaves room for a header and a table in a length that still fits 31 bits.
constexpr i64 kMaxImageSize = 0x7FF00000;
constexpr int kMaxIndexBits = 8;

bool IsCore(const BITMAPINFOHEADER& header) {
    return header.biSize == sizeof(BITMAPCOREHEADER);
}

bool IsRunLengthCoded(const BITMAPINFOHEADER& header) {
    return header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8;
}

u16 ColorsOfDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == kMaxIndexBits ? static_cast<u16>(1 << bitCount) : 0;
}

// Rows are padded to whole 32-bit units. Three pixels of 24 bits make 72 bits, (72 + 31) / 32
// gives 3 units, and the row takes 12 bytes.
i64 RowBytes(const BITMAPINFOHEADER& header) {
    return (i64{header.biBitCount} * header.biWidth + 31) / 32 * 4;
}

// Extents are unsigned words here, so such a bitmap cannot run from the top down, and
// biCompression stays 0, which is BI_RGB.
BITMAPINFOHEADER ReadCoreFields(ByteReader& reader) {
    BITMAPINFOHEADER header{};
    header.biWidth = reader.U16();
    header.biHeight = reader.U16();
    header.biPlanes = reader.U16();
    header.biBitCount = reader.U16();
    header.biClrImportant = ColorsOfDepth(header.biBitCount);
    return header;
}

// Members in braces are initialised in the order written, so the reads follow the stored layout.
// The caller has already consumed the size field and sets biSize itself.
BITMAPINFOHEADER ReadInfoFields(ByteReader& reader) {
    return {.biSize = 0,
            .biWidth = reader.I32(),
            .biHeight = reader.I32(),
            .biPlanes = reader.U16(),
            .biBitCount = reader.U16(),
            .biCompression = reader.U32(),
            .biSizeImage = reader.U32(),
            .biXPelsPerMeter = reader.I32(),
            .biYPelsPerMeter = reader.I32(),
            .biClrUsed = reader.U32(),
            .biClrImportant = reader.U32()};
}

bool HasKnownFormat(const BITMAPINFOHEADER& header) {
    const int depth = header.biBitCount;
    switch (header.biCompression) {
    case BI_RGB: return ColorsOfDepth(depth) != 0 || depth == 16 || depth == 24 || depth == 32;
    case BI_BITFIELDS: return depth == 16 || depth == 32;
    // Run-length coded rows have no fixed length and could not be swapped by DibMakeBottomUp, so
    // these formats must come bottom up.
    case BI_RLE4: return depth == 4 && header.biHeight > 0;
    case BI_RLE8: return depth == 8 && header.biHeight > 0;
    default: return false;
    }
}

bool IsExtent(i64 pixels) {
    return pixels > 0 && pixels <= kMaxExtent;
}

bool IsSound(const BITMAPINFOHEADER& header) {
    // The extents are tested before DibPixelBytes multiplies them, which keeps its product within
    // 64 bits. A bitmap of 65535 by 65535 pixels at 32 bits needs about 17 GB and fails the last
    // test.
    return IsExtent(header.biWidth) && IsExtent(std::abs(i64{header.biHeight})) && header.biPlanes == 1 &&
           HasKnownFormat(header) && header.biClrUsed <= kMaxColors && DibPixelBytes(header) <= kMaxImageSize;
}

// The masks follow a 40-byte header; in a longer one they are the first of the further fields.
std::span<const u8> ReadMasks(ByteReader& reader, const BITMAPINFOHEADER& header, u32 storedSize) {
    const std::span<const u8> masks = reader.Bytes(header.biCompression == BI_BITFIELDS ? kMaskBytes : 0);
    // With BI_BITFIELDS, 40 + 12 bytes are read: a 124-byte header leaves 72 to skip, while a
    // 40-byte one leaves none, as its masks lie behind it. A core header, of 12 bytes, never
    // skips.
    const size_t read = sizeof header + masks.size();
    if (storedSize > read) reader.Skip(storedSize - read);
    return masks;
}

BITMAPINFOHEADER& HeaderOf(const GlobalView<u8>& dib) {
    return *reinterpret_cast<BITMAPINFOHEADER*>(dib.Span().data());
}

}  // namespace

u16 DibNumColors(const BITMAPINFOHEADER& header) {
    if (IsCore(header)) return ColorsOfDepth(reinterpret_cast<const BITMAPCOREHEADER&>(header).bcBitCount);
    // A count of 0 stands for the full table of the depth: 16 colours at 4 bits, none at 16 bits
    // or more.
    return header.biClrUsed != 0 ? LOWORD(header.biClrUsed) : ColorsOfDepth(header.biBitCount);
}

u32 DibPaletteSize(const BITMAPINFOHEADER& header) {
    if (IsCore(header)) return DibNumColors(header) * u32{sizeof(RGBTRIPLE)};
    // In a longer header the masks are already covered by biSize and must not be counted twice.
    const bool masksFollow = header.biSize == sizeof header && header.biCompression == BI_BITFIELDS;
    return DibNumColors(header) * u32{sizeof(RGBQUAD)} + (masksFollow ? kMaskBytes : 0);
}

i64 DibPixelBytes(const BITMAPINFOHEADER& header) {
    return RowBytes(header) * std::abs(i64{header.biHeight});
}

std::optional<DibParts> ReadDibHead(ByteReader& reader) {
    const u32 storedSize = reader.U32();
    const bool core = storedSize == sizeof(BITMAPCOREHEADER);
    if (!core && (storedSize < sizeof(BITMAPINFOHEADER) || storedSize > sizeof(BITMAPV5HEADER))) return std::nullopt;

    DibParts parts;
    parts.Header = core ? ReadCoreFields(reader) : ReadInfoFields(reader);
    // From here on the header is in the 40-byte form whatever was stored, which is what
    // DibAllocate lays out and DibPaletteSize measures.
    parts.Header.biSize = sizeof parts.Header;
    if (!IsSound(parts.Header)) return std::nullopt;
    // The implied count is written down, so that the table length follows from it: 16 colours take
    // 64 bytes, or 48 with the three-byte entries of a core bitmap.
    parts.Header.biClrUsed = DibNumColors(parts.Header);
    parts.Masks = ReadMasks(reader, parts.Header, storedSize);
    parts.BytesPerColor = core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    parts.Colors = reader.Bytes(parts.Header.biClrUsed * parts.BytesPerColor);
    return reader.Ok() ? std::optional(parts) : std::nullopt;
}

u32 DibImageSize(const BITMAPINFOHEADER& header, size_t held) {
    const i64 stated = header.biSizeImage;
    const i64 needed = DibPixelBytes(header);
    const auto available = static_cast<i64>(std::min<size_t>(held, kMaxImageSize));
    // Compressed bits have no computable length, so a stated size of 0 means all that is held.
    if (IsRunLengthCoded(header)) return static_cast<u32>(stated != 0 ? stated : available);
    // Some writers pad the bits and count the padding, which is kept.
    return static_cast<u32>(stated > needed && stated <= available ? stated : needed);
}

std::optional<DibParts> DescribePackedDib(std::span<const u8> bytes) {
    ByteReader reader(bytes);
    std::optional<DibParts> parts = ReadDibHead(reader);
    if (!parts) return std::nullopt;
    parts->Header.biSizeImage = DibImageSize(parts->Header, reader.Remaining());
    parts->Bits = reader.Bytes(parts->Header.biSizeImage);
    return parts->Bits.empty() ? std::nullopt : parts;
}

std::optional<BITMAPINFOHEADER> DibInfo(HGLOBAL dib) {
    const GlobalView<const u8> bytes(dib);
    const std::optional<DibParts> parts = DescribePackedDib(bytes.Span());
    return parts ? std::optional(parts->Header) : std::nullopt;
}

// The room for the table follows from the header, not from parts.Colors: DibFromBitmap passes no
// colours and has GDI fill the table in later.
UniqueGlobal DibAllocate(const DibParts& parts, u32 imageSize) {
    if (imageSize > kMaxImageSize) return {};
    UniqueGlobal dib = GlobalAllocate(sizeof parts.Header + DibPaletteSize(parts.Header) + imageSize);
    const GlobalView<u8> bytes(dib.Get());
    if (!bytes) return {};
    HeaderOf(bytes) = parts.Header;
    u8* color = std::ranges::copy(parts.Masks, bytes.Span().data() + sizeof parts.Header).out;
    // Source entries of three or four bytes each land in a four-byte slot, so a core table of two
    // colours grows from 6 to 8 bytes.
    for (size_t at = 0; at < parts.Colors.size(); at += parts.BytesPerColor, color += sizeof(RGBQUAD)) {
        std::ranges::copy(parts.Colors.subspan(at, parts.BytesPerColor), color);
    }
    return dib;
}

std::span<u8> DibBits(const GlobalView<u8>& dib) {
    const BITMAPINFOHEADER& header = HeaderOf(dib);
    return dib.Span().subspan(sizeof header + DibPaletteSize(header), header.biSizeImage);
}

void DibMakeBottomUp(HGLOBAL dib) {
    const GlobalView<u8> bytes(dib);
    // A positive height means the rows already run from the bottom up, so a second call changes
    // nothing.
    if (!bytes || HeaderOf(bytes).biHeight > 0) return;
    BITMAPINFOHEADER& header = HeaderOf(bytes);
    header.biHeight = -header.biHeight;
    const auto rowBytes = static_cast<size_t>(RowBytes(header));
    const auto row = [&](size_t index) { return DibBits(bytes).subspan(index * rowBytes, rowBytes); };
    // Rows are swapped from both ends towards the middle. Of three rows, 0 and 2 change places and
    // row 1 stays. Padding behind the last row is not moved.
    for (size_t top = 0, bottom = header.biHeight - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(row(top), row(bottom));
    }
}

UniqueGlobal DibFromBytes(std::span<const u8> bytes) {
    const std::optional<DibParts> parts = DescribePackedDib(bytes);
    if (!parts) return {};
    UniqueGlobal dib = DibAllocate(*parts, parts->Header.biSizeImage);
    // After a failed allocation the view is empty, the copy is skipped and the null block is
    // returned.
    if (const GlobalView<u8> copy{dib.Get()}) std::ranges::copy(parts->Bits, DibBits(copy).begin());
    DibMakeBottomUp(dib.Get());
    return dib;
}

bool DibIsStandard(std::span<const u8> bytes, const DibParts& parts) {
    // The stored fields are read again because parts.Header has been normalised: its biSize is 40
    // and its image size filled in, whatever the bytes say.
    ByteReader reader(bytes);
    const u32 size = reader.U32();
    reader.Skip(sizeof(LONG));
    const i32 height = reader.I32();
    reader.Seek(offsetof(BITMAPINFOHEADER, biSizeImage));
    const u32 imageSize = reader.U32();
    return reader.Ok() && size == sizeof(BITMAPINFOHEADER) && height > 0 && imageSize == parts.Header.biSizeImage;
}

std::span<const u8> DibPackedBytes(std::span<const u8> block) {
    const std::optional<DibParts> parts = DescribePackedDib(block);
    if (!parts) return {};
    const BITMAPINFOHEADER& header = parts->Header;
    // Added up in 64 bits, so that the sum cannot wrap before it is compared with the block.
    const u64 length = u64{header.biSize} + DibPaletteSize(header) + header.biSizeImage;
    if (length > block.size() || length > UINT32_MAX) return {};
    return block.first(static_cast<size_t>(length));
}
