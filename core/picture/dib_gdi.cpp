/*
 * Draws packed bitmaps with GDI and converts them to palettes and to device bitmaps and back.
 * Blocks to be drawn go through LockedDib, which shows the caller's block when its header is
 * standard and a corrected copy otherwise, so the drawing code can count on a positive height.
 * DibFromBitmap runs the other way: HeaderFor describes the result, DibAllocate lays it out and
 * FetchBits has GDI fill it. RealizeForScope selects a palette for as long as its result lives.
 */
#include "core/picture/dib_gdi.h"

#include <cstring>

namespace {

constexpr WORD kPaletteVersion = 0x300;
constexpr u16 kSpreadColors = 256;
constexpr int kTrueColorDepth = 24;

// A bitmap as GDI may safely be shown it: the block itself when its header needs no correction, otherwise a copy.
class LockedDib {
public:
    // When the bytes are refused, DibFromBytes returns null as well and the view ends up empty.
    // Callers must therefore test the object before they use Info, Height or Bits.
    explicit LockedDib(HGLOBAL dib) : bytes_(dib) {
        const std::optional<DibParts> parts = DescribePackedDib(bytes_.Span());
        if (parts && DibIsStandard(bytes_.Span(), *parts)) return;
        copy_ = DibFromBytes(bytes_.Span());
        bytes_ = GlobalView<u8>(copy_.Get());
    }

    explicit operator bool() const { return static_cast<bool>(bytes_); }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(bytes_.Span().data()); }
    int Height() const { return Info()->bmiHeader.biHeight; }
    const u8* Bits() const { return DibBits(bytes_).data(); }

private:
    // Declared before bytes_, so that the view is destroyed first and the block it looks into
    // afterwards.
    UniqueGlobal copy_;
    GlobalView<u8> bytes_;
};

// The result must be kept in a named variable: a discarded one would put the earlier palette back
// at once. With a null palette, or when the selection fails, nothing is done on either end.
auto RealizeForScope(HDC dc, HPALETTE palette) {
    const HPALETTE previous = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
    if (previous) RealizePalette(dc);
    return Finally([dc, previous] {
        if (previous) SelectPalette(dc, previous, FALSE);
    });
}

template <typename ColorAt>
UniquePalette BuildPalette(u16 count, ColorAt colorAt) {
    // LOGPALETTE already contains one entry, so the block has room for one more than `count`.
    const UniqueGlobal block = GlobalAllocate(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    const GlobalView<LOGPALETTE> palette(block.Get());
    if (!palette) return {};
    palette->palVersion = kPaletteVersion;
    palette->palNumEntries = count;
    PALETTEENTRY* entries = palette->palPalEntry;
    for (size_t i = 0; i < count; ++i) entries[i] = colorAt(i);
    return UniquePalette(CreatePalette(&*palette));
}

// Eight reds by eight greens by four blues.
PALETTEENTRY SpreadColor(size_t index) {
    // Index 75 gives red 75 % 8 * 32 = 96, green 9 % 8 * 32 = 32 and blue 1 * 64 = 64. The last
    // index, 255, gives 224, 224, 192.
    return {static_cast<BYTE>(index % 8 * 32), static_cast<BYTE>(index / 8 % 8 * 32),
            static_cast<BYTE>(index / 64 * 64), 0};
}

BITMAPINFOHEADER HeaderFor(const BITMAP& bitmap) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = bitmap.bmWidth;
    header.biHeight = bitmap.bmHeight;
    header.biPlanes = 1;
    // A DIB has a single plane, so the planes are folded into the depth: four planes of one bit
    // become 4 bits a pixel.
    header.biBitCount = static_cast<WORD>(bitmap.bmPlanes * bitmap.bmBitsPixel);
    // A size beyond 32 bits is held at MAXDWORD, which DibAllocate refuses; a plain cast could
    // wrap to a small size that it would accept.
    header.biSizeImage = static_cast<DWORD>(std::min<i64>(DibPixelBytes(header), MAXDWORD));
    return header;
}

bool FetchBits(HBITMAP bitmap, HGLOBAL dib) {
    const GlobalView<u8> bytes(dib);
    const WindowDC screen = ClientDC(nullptr);
    // The view is also empty when DibAllocate gave null, so this test covers DibFromBitmap's
    // allocation.
    if (!bytes || !screen) return false;
    const auto realized = RealizeForScope(screen.Get(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)));
    auto* info = reinterpret_cast<BITMAPINFO*>(bytes.Span().data());
    const auto rows = static_cast<UINT>(info->bmiHeader.biHeight);
    // Besides the bits, GDI writes the colour table behind the header, in the room that
    // DibAllocate left for it.
    return GetDIBits(screen.Get(), bitmap, 0, rows, DibBits(bytes).data(), info, DIB_RGB_COLORS) != 0;
}

SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

bool Fill(HDC dc, const RECT& target, DWORD operation) {
    const SIZE size = SizeOf(target);
    return PatBlt(dc, target.left, target.top, size.cx, size.cy, operation) != FALSE;
}

}  // namespace

UniquePalette DibCreatePalette(const DibParts& parts) {
    // Entries are read below in steps of four bytes, so the three-byte table of a core bitmap gets
    // no palette.
    if (parts.BytesPerColor != sizeof(RGBQUAD)) return {};
    if (parts.Colors.empty()) {
        return parts.Header.biBitCount == kTrueColorDepth ? BuildPalette(kSpreadColors, SpreadColor) : UniquePalette();
    }
    return BuildPalette(DibNumColors(parts.Header), [&](size_t index) {
        RGBQUAD color;
        // Copied out because the table may lie at any address in the source bytes. RGBQUAD stores
        // blue first and PALETTEENTRY red first, hence the members by name.
        memcpy(&color, &parts.Colors[index * sizeof color], sizeof color);
        return PALETTEENTRY{color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    });
}

UniquePalette DibCreatePaletteFromHandle(HGLOBAL dib) {
    const GlobalView<const u8> bytes(dib);
    const std::optional<DibParts> parts = DescribePackedDib(bytes.Span());
    return parts ? DibCreatePalette(*parts) : UniquePalette();
}

UniqueGlobal DibFromBitmap(HBITMAP bitmap) {
    BITMAP description{};
    if (!bitmap || !GetObjectW(bitmap, sizeof description, &description)) return {};
    DibParts parts;
    parts.Header = HeaderFor(description);
    UniqueGlobal dib = DibAllocate(parts, parts.Header.biSizeImage);
    if (!FetchBits(bitmap, dib.Get())) return {};
    return dib;
}

UniqueBitmap BitmapFromDib(HGLOBAL dib, HPALETTE palette) {
    const LockedDib locked(dib);
    const WindowDC screen = ClientDC(nullptr);
    if (!locked || !screen) return {};
    const auto realized = RealizeForScope(screen.Get(), palette);
    return UniqueBitmap(CreateDIBitmap(screen.Get(), &locked.Info()->bmiHeader, CBM_INIT, locked.Bits(), locked.Info(),
                                       DIB_RGB_COLORS));
}

bool DibBlt(HDC dc, const RECT& target, HGLOBAL dib, POINT source, DWORD operation) {
    if (!dib) return Fill(dc, target, operation);
    const LockedDib locked(dib);
    if (!locked) return false;
    const SIZE size = SizeOf(target);
    // Rows are stored from the bottom up. A target taller than the rows that remain has them at its foot.
    const int rows = locked.Height() - std::clamp<int>(source.y, 0, locked.Height());
    // With 100 rows and source.y 20, 80 rows remain. A target 50 high leaves out the lowest 30 of
    // them, so it shows rows 20 to 69 counted from the top.
    const int rowsBelow = std::max<int>(rows - size.cy, 0);
    SetDIBitsToDevice(dc, target.left, target.top, size.cx, size.cy, source.x, rowsBelow, 0, rows, locked.Bits(),
                      locked.Info(), DIB_RGB_COLORS);
    return true;
}

bool StretchDibBlt(HDC dc, const RECT& target, HGLOBAL dib, const RECT& source, DWORD operation) {
    if (!dib) return Fill(dc, target, operation);
    const LockedDib locked(dib);
    if (!locked) return false;
    const SIZE to = SizeOf(target);
    const SIZE from = SizeOf(source);
    // The source is given to GDI from the bottom row: of 100 rows, a source from 10 to 40 starts
    // at 100 - 40 = 60.
    return StretchDIBits(dc, target.left, target.top, to.cx, to.cy, source.left, locked.Height() - source.bottom,
                         from.cx, from.cy, locked.Bits(), locked.Info(), DIB_RGB_COLORS, operation) > 0;
}
