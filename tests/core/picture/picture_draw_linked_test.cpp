/*
 * Draws pictures, background bitmaps and metafiles onto small in-memory canvases and reads single
 * pixels back. Each canvas starts in kUntouched, so a test can tell what was never drawn from what
 * was filled with the kPaper brush. The sample bitmap encodes its column number in red, which
 * shows which part of the source landed at a target pixel. Blue is 0 in the bitmap and 255 in the
 * paper, so the two cannot be confused.
 */
#include <doctest/doctest.h>

#include "core/picture/picture_draw.h"

namespace {

constexpr COLORREF kPaper = RGB(0, 0, 255);  // the brush's colour
constexpr COLORREF kUntouched = RGB(0, 255, 0);

// A top-down 32-bit target whose pixels the test reads.
class Canvas {
public:
    Canvas(int width, int height) : width_(width) {
        BITMAPINFO info{};
        // The negative height stores the top row first, which lets At compute y * width_ + x. Rows
        // of 32-bit pixels need no padding.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
        REQUIRE(bitmap_);
        held_ = SelectInto(dc_.Get(), bitmap_.Get());
        const UniqueBrush fill(CreateSolidBrush(kUntouched));
        const RECT all{0, 0, width, height};
        FillRect(dc_.Get(), &all, fill.Get());
    }

    HDC Dc() const { return dc_.Get(); }
    COLORREF At(int x, int y) const {
        const u32 pixel = bits_[y * width_ + x];
        // The pixel has red in its third byte, while a COLORREF has it in the lowest, so the
        // channels are taken apart and put together again.
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

private:
    int width_;
    // Points into the memory of bitmap_, which owns it.
    u32* bits_ = nullptr;
    UniqueDC dc_{CreateCompatibleDC(nullptr)};
    UniqueBitmap bitmap_;
    // Declared last so that it is destroyed first, while the device context and the bitmap still
    // exist. GDI does not delete a bitmap that is still selected.
    GdiSelection held_;
};

// A packed 32-bit bitmap whose pixel in column c has red c.
UniqueGlobal ColumnDib(int width, int height) {
    UniqueGlobal block = GlobalAllocate(sizeof(BITMAPINFOHEADER) + static_cast<size_t>(width * height) * 4);
    const GlobalView<u8> bytes(block.Get());
    REQUIRE(bytes);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(bytes.Span().data());
    *header = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // A 32-bit BI_RGB bitmap without colours has its pixels right behind the header.
    auto* pixels = reinterpret_cast<u32*>(header + 1);
    // All rows are alike, so the bottom-up storage makes no difference. The red byte holds columns
    // up to 255.
    for (int index = 0; index < width * height; ++index) pixels[index] = static_cast<u32>(index % width) << 16;
    return block;
}

PictureObj Picture(int width, int height, PictScale scale, i16 offsetX = 0) {
    PictureObj picture{};
    picture.Width = static_cast<u16>(width);
    // Descent stays 0, so the ascent is the whole height.
    picture.Ascent = static_cast<u16>(height);
    picture.NaturalWidth = static_cast<u16>(width);
    picture.NaturalHeight = static_cast<u16>(height);
    picture.OffsetX = offsetX;
    picture.Scale = static_cast<u16>(scale);
    return picture;
}

struct Drawing {
    UniqueGlobal Dib = ColumnDib(100, 10);
    UniqueBrush Paper{CreateSolidBrush(kPaper)};
    // The surface only borrows the handles, so the Drawing has to outlive it.
    PictSurface Surface() const { return {Dib.Get(), nullptr, Paper.Get(), nullptr, false}; }
};

}  // namespace

TEST_CASE("An offset pushes the bitmap into its cell or cuts its start, and the rest of the cell is background") {
    const Drawing drawing;
    struct Row {
        i16 Offset;
        int FirstPicture, FirstRed, End;  // where the picture starts and ends, and the red it starts with
    };
    for (const Row& row : {Row{30, 30, 0, 100}, Row{-30, 0, 30, 70}, Row{0, 0, 0, 100}}) {
        CAPTURE(row.Offset);
        const Canvas canvas(100, 10);
        PictDraw(canvas.Dc(), drawing.Surface(), {0, 0, 100, 10}, Picture(100, 10, PictScale::Natural, row.Offset), 0,
                 0);
        CHECK(canvas.At(row.FirstPicture, 5) == RGB(row.FirstRed, 0, 0));
        // With offset 30 the last pixel has red 0 + 100 - 30 - 1 = 69, so the end of the bitmap is
        // cut. With -30 it has 30 + 70 - 0 - 1 = 99, the bitmap's last column.
        CHECK(canvas.At(row.End - 1, 5) == RGB(row.FirstRed + row.End - row.FirstPicture - 1, 0, 0));
        if (row.FirstPicture > 0) CHECK(canvas.At(row.FirstPicture - 1, 5) == kPaper);
        if (row.End < 100) CHECK(canvas.At(row.End, 5) == kPaper);
    }
}

TEST_CASE("Keeping the proportions fills the freed strip, and a cell of no size draws nothing") {
    const Drawing drawing;
    const Canvas canvas(60, 60);
    // The bitmap's own 100 by 10 sets the proportions: in a cell 50 wide it becomes 5 high, so row
    // 2 is picture and row 20 is paper. The natural size of 50 by 50 given here would have filled
    // the cell.
    const PictureObj picture = Picture(50, 50, PictScale::Aspect);
    PictDraw(canvas.Dc(), drawing.Surface(), {0, 0, 50, 50}, picture, 0, 0);
    // Two source columns share one target pixel, so the ends allow a small tolerance instead of an
    // exact red.
    CHECK(GetRValue(canvas.At(0, 2)) <= 2);
    CHECK(GetBValue(canvas.At(0, 2)) == 0);
    CHECK(GetRValue(canvas.At(49, 2)) >= 97);
    CHECK(canvas.At(10, 20) == kPaper);
    CHECK(canvas.At(55, 20) == kUntouched);
    const Canvas empty(10, 10);
    PictDraw(empty.Dc(), drawing.Surface(), {0, 0, 0, 10}, picture, 0, 0);
    PictDraw(empty.Dc(), drawing.Surface(), {0, 0, 10, 0}, picture, 0, 0);
    CHECK(empty.At(0, 0) == kUntouched);
}

TEST_CASE("Outlines frame the cell alone") {
    const Drawing drawing;
    const Canvas canvas(50, 50);
    PictSurface surface = drawing.Surface();
    surface.Outlines = true;
    PictDraw(canvas.Dc(), surface, {5, 5, 40, 40}, Picture(100, 10, PictScale::Stretch), 5, 5);
    // The right edge of the rectangle is exclusive, so the frame's last column is 39. The inside
    // stays untouched because outlines replace the picture.
    CHECK(canvas.At(5, 20) == RGB(0, 0, 0));
    CHECK(canvas.At(39, 20) == RGB(0, 0, 0));
    CHECK(canvas.At(20, 20) == kUntouched);
}

TEST_CASE("The background bitmap is drawn once where the scroll puts it, the brush around it") {
    const UniqueBrush paper(CreateSolidBrush(kPaper));
    // A fresh memory context holds a monochrome bitmap, and a compatible bitmap made from it would
    // be monochrome too. The canvas supplies a 32-bit one.
    const Canvas source(10, 10);
    const UniqueBitmap bitmap(CreateCompatibleBitmap(source.Dc(), 10, 10));
    {
        // The inner scope ends the selection before the drawing below, as a bitmap can be selected
        // into only one device context at a time.
        const UniqueDC dc(CreateCompatibleDC(nullptr));
        const GdiSelection held = SelectInto(dc.Get(), bitmap.Get());
        const RECT all{0, 0, 10, 10};
        FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    const Canvas shifted(30, 30);
    // A scroll of -5 moves the 10 by 10 bitmap to pixels 5 to 14 on both axes.
    BitmapDrawInRect(shifted.Dc(), {0, 0, 30, 30}, -5, -5, bitmap.Get(), paper.Get());
    CHECK(shifted.At(4, 10) == kPaper);
    CHECK(shifted.At(5, 5) == RGB(0, 0, 0));
    CHECK(shifted.At(14, 14) == RGB(0, 0, 0));
    CHECK(shifted.At(15, 10) == kPaper);
    CHECK(shifted.At(10, 20) == kPaper);
    const Canvas past(30, 30);
    // The low 32 bits of 2^40 are 0, so a shortened scroll would draw the black bitmap at the
    // corner.
    BitmapDrawInRect(past.Dc(), {0, 0, 30, 30}, 0, i64{1} << 40, bitmap.Get(), paper.Get());
    CHECK(past.At(0, 0) == kPaper);
}

TEST_CASE("The engine palette spreads 8 levels of red and green and 4 of blue") {
    const UniquePalette palette = PaletteCreateDefault();
    REQUIRE(palette);
    PALETTEENTRY entries[256]{};
    REQUIRE(GetPaletteEntries(palette.Get(), 0, 256, entries) == 256);
    const auto rgb = [](const PALETTEENTRY& entry) { return RGB(entry.peRed, entry.peGreen, entry.peBlue); };
    CHECK(rgb(entries[0]) == RGB(0, 0, 0));
    CHECK(rgb(entries[255]) == RGB(255, 255, 255));
    // The index holds red in its top 3 bits, then 3 of green and 2 of blue: levels 5, 3 and 2 give
    // 192, 127 and 192.
    CHECK(rgb(entries[0b101'011'10]) == RGB(192, 127, 192));
    CHECK(entries[7].peFlags == 0);
}

TEST_CASE("A metafile box that a damaged file made too large for 32 bits draws as a metafile without a box") {
    const HMETAFILE metafile = [] {
        const HDC recorder = CreateMetaFileW(nullptr);
        Rectangle(recorder, 0, 0, 10, 10);
        return CloseMetaFile(recorder);
    }();
    REQUIRE(metafile);
    const UniqueBrush paper(CreateSolidBrush(kPaper));
    for (const PictScale scale : {PictScale::Natural, PictScale::Stretch, PictScale::Aspect}) {
        CAPTURE(static_cast<int>(scale));
        PictureObj picture = Picture(20, 20, scale);
        // From Bounds[0] to Bounds[2] it is 2^32 - 1, more than a signed 32-bit width can hold.
        picture.Bounds[0] = INT32_MIN;
        picture.Bounds[1] = 0;
        picture.Bounds[2] = INT32_MAX;
        picture.Bounds[3] = 10;
        CHECK_FALSE(picture.HasBounds());
        // Measuring such a box overflowed, which the checked build traps.
        const Canvas canvas(40, 40);
        // No pixel is compared: the drawing only has to return, for each way of scaling.
        PictDraw(canvas.Dc(), {nullptr, metafile, paper.Get(), nullptr, false}, RECT{0, 0, 20, 20}, picture, 0, 0);
    }
    DeleteMetaFile(metafile);
}
