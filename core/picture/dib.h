// Packed device-independent bitmaps: a header, a colour table and the bits, in one block.
//
// Those made here have the standard form: a 40-byte header, rows from the bottom up, and a length of exactly
// biSize + DibPaletteSize + biSizeImage. Bytes from a file, the clipboard or a caller go through DibFromBytes.
#pragma once

#include <optional>

#include "base/byte_reader.h"
#include "base/global_memory.h"

// The parts of a bitmap, each known to lie within the bytes that were read.
struct DibParts {
    BITMAPINFOHEADER Header{};  // In the 40-byte form, with its image size and colour count filled in.
    std::span<const u8> Masks;
    std::span<const u8> Colors;
    size_t BytesPerColor = sizeof(RGBQUAD);
    std::span<const u8> Bits;

    // In pixels, from 1 to 65535.
    u16 Width() const { return static_cast<u16>(Header.biWidth); }
    u16 Height() const { return static_cast<u16>(std::abs(Header.biHeight)); }
};

// Nothing when GDI could not draw the bitmap, or would read past `bytes` in trying.
std::optional<DibParts> DescribePackedDib(std::span<const u8> bytes);

// A copy in the standard form; null when DescribePackedDib refuses the bytes or memory is short.
UniqueGlobal DibFromBytes(std::span<const u8> bytes);

// Whether `bytes`, which `parts` describes, already have the standard form, so that their header tells their length.
bool DibIsStandard(std::span<const u8> bytes, const DibParts& parts);

// The header, the colour table and the bits of a packed bitmap, as long as its header says and `block` holds that
// much; empty otherwise.
std::span<const u8> DibPackedBytes(std::span<const u8> block);

// The header of DescribePackedDib for the bitmap in a block.
std::optional<BITMAPINFOHEADER> DibInfo(HGLOBAL dib);

// Both also take a core header. The masks of a BI_BITFIELDS bitmap count as part of its table.
u16 DibNumColors(const BITMAPINFOHEADER& header);
u32 DibPaletteSize(const BITMAPINFOHEADER& header);

// The bytes that the pixels take when not compressed.
i64 DibPixelBytes(const BITMAPINFOHEADER& header);

// For bitmaps whose bits come later or lie elsewhere: reads everything before them, and leaves Bits empty.
std::optional<DibParts> ReadDibHead(ByteReader& reader);

// The length that the bits need to have when `held` bytes of them are at hand.
u32 DibImageSize(const BITMAPINFOHEADER& header, size_t held);

// A block with the header and the table of `parts`, and `imageSize` zero bytes behind them.
UniqueGlobal DibAllocate(const DibParts& parts, u32 imageSize);

// Turns the bitmap of a block from DibAllocate over if its rows run from the top down.
void DibMakeBottomUp(HGLOBAL dib);

// The bits within a block whose header has the 40-byte form.
std::span<u8> DibBits(const GlobalView<u8>& dib);
