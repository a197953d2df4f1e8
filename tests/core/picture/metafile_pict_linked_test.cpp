/*
 * Checks how metafiles are wrapped in a global block holding a METAFILEPICT, from a metafile, from
 * another block and from a bitmap. Each result goes into a HeldPicture, which copies the structure
 * out and cleans up the metafile, since freeing the block alone would leak it. Sizes are checked
 * by converting the extents back to pixels with the measures of the screen.
 */
#include <doctest/doctest.h>

#include "core/picture/metafile_pict.h"

namespace {

// A metafile that sets its window extent and draws a line.
UniqueMetafile SmallMetafile(bool withExtent) {
    const HDC recorder = CreateMetaFileW(nullptr);
    REQUIRE(recorder);
    if (withExtent) SetWindowExtEx(recorder, 640, 480, nullptr);
    MoveToEx(recorder, 0, 0, nullptr);
    LineTo(recorder, 10, 10);
    return UniqueMetafile(CloseMetaFile(recorder));
}

// The block's picture, whose metafile the block's owner deletes with it.
struct HeldPicture {
    UniqueGlobal Block;
    METAFILEPICT Picture{};

    // The structure is copied while the view exists, so Picture stays readable without it. If the
    // block is empty, REQUIRE throws and the destructor does not run, so no metafile is deleted.
    explicit HeldPicture(UniqueGlobal block) : Block(std::move(block)) {
        const GlobalView<METAFILEPICT> view(Block.Get());
        REQUIRE(view);
        Picture = *view;
    }
    ~HeldPicture() { DeleteMetaFile(Picture.hMF); }
};

}  // namespace

TEST_CASE("A metafile without a size takes the extents of its own window, and is copied") {
    const UniqueMetafile metafile = SmallMetafile(true);
    const HeldPicture held(MetafileToMetaPict(metafile.Get(), 0, 0));
    CHECK(held.Picture.mm == MM_ANISOTROPIC);
    CHECK(held.Picture.xExt == 640);
    CHECK(held.Picture.yExt == 480);
    CHECK(held.Picture.hMF != nullptr);
    // Both handles are deleted by their own owners, so a shared one would be deleted twice.
    CHECK(held.Picture.hMF != metafile.Get());
    const UniqueMetafile bare = SmallMetafile(false);
    // With neither a size nor a window extent there is nothing to take the extents from.
    CHECK_FALSE(MetafileToMetaPict(bare.Get(), 0, 0));
    CHECK_FALSE(MetafileToMetaPict(nullptr, 10, 10));
}

TEST_CASE("Sizes in pixels become extents in hundredths of a millimetre, and back") {
    const UniqueMetafile metafile = SmallMetafile(false);
    const HeldPicture held(MetafileToMetaPict(metafile.Get(), 200, 100));
    const WindowDC screen = ClientDC(nullptr);
    const PictSize back = MetaPictScreenSize(held.Picture, ScreenMeasures::Of(screen.Get()));
    CHECK(held.Picture.xExt > 0);
    // Pixels are converted to whole hundredths of a millimetre and back, and the rounding may cost
    // one pixel.
    CHECK(std::abs(back.Width - 200) <= 1);
    CHECK(std::abs(back.Height - 100) <= 1);
}

TEST_CASE("A duplicate has a metafile of its own, and a bitmap becomes a metafile of its size") {
    // The source metafile is a temporary that is gone after this statement, so the picture must
    // rely on its own copy.
    const HeldPicture original(MetafileToMetaPict(SmallMetafile(true).Get(), 0, 0));
    const HeldPicture copy(MetaPictDuplicate(original.Block.Get()));
    CHECK(copy.Picture.mm == original.Picture.mm);
    CHECK(copy.Picture.xExt == original.Picture.xExt);
    CHECK(copy.Picture.hMF != original.Picture.hMF);
    // Without a buffer GetMetaFileBitsEx returns the size in bytes, so this compares lengths, not
    // contents.
    CHECK(GetMetaFileBitsEx(copy.Picture.hMF, 0, nullptr) == GetMetaFileBitsEx(original.Picture.hMF, 0, nullptr));

    const WindowDC screen = ClientDC(nullptr);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 40, 20));
    const HeldPicture recorded(BitmapToMetafileGlobal(bitmap.Get()));
    CHECK(recorded.Picture.mm == MM_ANISOTROPIC);
    const PictSize size = MetaPictScreenSize(recorded.Picture, ScreenMeasures::Of(screen.Get()));
    CHECK(std::abs(size.Width - 40) <= 1);
    CHECK(std::abs(size.Height - 20) <= 1);
    CHECK_FALSE(BitmapToMetafileGlobal(nullptr));
}
