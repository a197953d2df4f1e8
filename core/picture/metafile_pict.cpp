/*
 * Builds METAFILEPICT blocks from metafiles and bitmaps, and converts between extents in 0.01 mm
 * and screen pixels. A metafile is copied by way of its bits: MetafileBits reads them out, and
 * MetafileFromBytes checks them and makes a new handle. The three makers of blocks end in
 * WrapMetafile, which hands the metafile over to the block, so that from then on the handle in hMF
 * belongs to whoever holds the block.
 */
#include "core/picture/metafile_pict.h"

#include <cstdlib>
#include <vector>

#include "core/picture/metafile_records.h"

namespace {

// The extent that a picture of unknown size gets, and the long side of one that only suggests its proportions.
constexpr i64 kSuggestedSide = 300;
constexpr u16 kSetWindowExt = 0x020C;

int ToInt(i64 value) {
    return static_cast<int>(std::clamp<i64>(value, INT32_MIN, INT32_MAX));
}

// Pixels from 0.01 mm, and back.
int ExtentToPixels(i64 extent, int resolution, int size) {
    // On a screen of 1920 pixels and 500 mm, an extent of 2500, which is 25 mm, gives 1920 * 2500
    // / 50000 = 96 pixels.
    return size > 0 ? ToInt(resolution * extent / (i64{size} * 100)) : 0;
}
int PixelsToExtent(i64 pixels, int resolution, int size) {
    // The same screen turns 96 pixels back into 500 * 96 * 100 / 1920 = 2500.
    return resolution > 0 ? ToInt(i64{size} * pixels * 100 / resolution) : 0;
}

std::vector<u8> MetafileBits(HMETAFILE metafile) {
    // The first call, without a buffer, only asks for the size. An empty result stands for a null
    // handle as well as for a failure.
    const UINT size = metafile ? GetMetaFileBitsEx(metafile, 0, nullptr) : 0;
    std::vector<u8> bits(size);
    if (size == 0 || GetMetaFileBitsEx(metafile, size, bits.data()) != size) return {};
    return bits;
}

UniqueGlobal WrapMetafile(UniqueMetafile metafile, int xExtent, int yExtent) {
    if (!metafile) return {};
    UniqueGlobal block = GlobalAllocate(sizeof(METAFILEPICT));
    const GlobalView<METAFILEPICT> picture(block.Get());
    if (!picture) return {};
    picture->mm = MM_ANISOTROPIC;
    picture->xExt = xExtent;
    picture->yExt = yExtent;
    // Released only once the block is there to hold it; on the returns above, the handle still
    // belongs to `metafile`.
    picture->hMF = metafile.Release();
    return block;
}

i16 ParameterWord(std::span<const u8> parameters, size_t index) {
    // The low byte comes first, and the cast restores the sign: 0x38, 0xFF becomes 0xFF38, which
    // is -200.
    return static_cast<i16>(parameters[index * 2] | (parameters[index * 2 + 1] << 8));
}

}  // namespace

ScreenMeasures ScreenMeasures::Of(HDC dc) {
    return {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, HORZSIZE),
            GetDeviceCaps(dc, VERTSIZE)};
}

PictSize MetaPictScreenSize(const METAFILEPICT& picture, const ScreenMeasures& screen) {
    const i64 x = picture.xExt;
    const i64 y = picture.yExt;
    if (picture.mm == MM_ANISOTROPIC) {
        // Zeros are dealt with first, so the divisions below cannot meet one. Extents of -400 and
        // -200 then give 300 by |-200 * 300 / -400| = 150, while two positive extents fall through
        // to the measured size.
        if (x == 0 || y == 0) return {ToInt(kSuggestedSide), ToInt(kSuggestedSide)};
        if (x < 0) return {ToInt(kSuggestedSide), ToInt(std::abs(y * kSuggestedSide / x))};
        if (y < 0) return {ToInt(std::abs(x * kSuggestedSide / y)), ToInt(kSuggestedSide)};
    }
    return {ExtentToPixels(x, screen.HorzRes, screen.HorzSize), ExtentToPixels(y, screen.VertRes, screen.VertSize)};
}

UniqueMetafile MetafileCopy(HMETAFILE metafile) {
    const std::vector<u8> bits = MetafileBits(metafile);
    return bits.empty() ? UniqueMetafile() : MetafileFromBytes(bits);
}

UniqueGlobal MetafileToMetaPict(HMETAFILE metafile, int width, int height) {
    const std::vector<u8> bits = MetafileBits(metafile);
    if (bits.empty()) return {};
    int xExtent = 0;
    int yExtent = 0;
    if (width != 0 && height != 0) {
        const WindowDC screen = ClientDC(nullptr);
        const ScreenMeasures measures = ScreenMeasures::Of(screen.Get());
        xExtent = PixelsToExtent(width, measures.HorzRes, measures.HorzSize);
        yExtent = PixelsToExtent(height, measures.VertRes, measures.VertSize);
    } else {
        const std::optional<std::span<const u8>> found = WmfFindRecord2(bits, kSetWindowExt);
        // ParameterWord does not check its index, so both words must be known to exist. The record
        // stores the vertical extent before the horizontal one.
        if (!found || found->size() < 4) return {};
        yExtent = ParameterWord(*found, 0);
        xExtent = ParameterWord(*found, 1);
    }
    return WrapMetafile(MetafileFromBytes(bits), xExtent, yExtent);
}

UniqueGlobal MetaPictDuplicate(HGLOBAL metaPict) {
    METAFILEPICT picture{};
    {
        const GlobalView<METAFILEPICT> view(metaPict);
        if (!view) return {};
        picture = *view;
    }
    UniqueGlobal copy = WrapMetafile(MetafileCopy(picture.hMF), picture.xExt, picture.yExt);
    // WrapMetafile writes MM_ANISOTROPIC, so the mode of the source has to be put back.
    if (const GlobalView<METAFILEPICT> view{copy.Get()}) view->mm = picture.mm;
    return copy;
}

UniqueGlobal BitmapToMetafileGlobal(HBITMAP bitmap) {
    BITMAP shape{};
    if (!bitmap || GetObjectW(bitmap, sizeof(shape), &shape) != sizeof(shape)) return {};
    const UniqueDC source(CreateCompatibleDC(nullptr));
    if (!source) return {};
    // Declared after `source`, and so destroyed while that DC still exists.
    const GdiSelection held = SelectInto(source.Get(), bitmap);
    const HDC recorder = CreateMetaFileW(nullptr);
    if (!recorder) return {};
    SetWindowOrgEx(recorder, 0, 0, nullptr);
    // The window is as large as the bitmap in pixels, so the picture fills whatever viewport it is
    // later played into.
    SetWindowExtEx(recorder, shape.bmWidth, shape.bmHeight, nullptr);
    BitBlt(recorder, 0, 0, shape.bmWidth, shape.bmHeight, source.Get(), 0, 0, SRCCOPY);
    // `recorder` is a bare handle that only this call closes, so no return may come between its
    // creation and here.
    UniqueMetafile metafile(CloseMetaFile(recorder));
    const UniqueDC screen(CreateICW(L"DISPLAY", nullptr, nullptr, nullptr));
    if (!screen) return {};
    const ScreenMeasures measures = ScreenMeasures::Of(screen.Get());
    return WrapMetafile(std::move(metafile), PixelsToExtent(shape.bmWidth, measures.HorzRes, measures.HorzSize),
                        PixelsToExtent(shape.bmHeight, measures.VertRes, measures.VertSize));
}
