/*
 * Checks packed bitmaps in global memory from several sides: measuring them against their block,
 * drawing them onto a canvas, turning them into device bitmaps and back, and deriving palettes.
 * Most inputs are built as byte strings and copied into a block, so a test can cut them short or
 * lie in the header. Drawing is judged by reading single canvas pixels against the colour
 * GradedColor gives for the source position.
 */
#include <doctest/doctest.h>

#include "core/picture/dib_gdi.h"
#include "tests/support/dib_samples.h"

namespace {

UniqueGlobal BlockOf(std::string_view bytes) {
    return GlobalCopyOf(AsBytes(bytes));
}

}  // namespace

TEST_CASE("a packed bitmap is measured against the bytes that hold it") {
    constexpr DWORD kRefused = 0;
    // ImageSize is the size the accepted header must state. A 24-bit row of 3 pixels takes 9
    // bytes, padded to 12, so two rows need 24. 32768 * 32768 * 4 is 2^32, which is 0 in 32 bits.
    // The 65536-pixel row would fit its 9000 bytes, so its width alone refuses it. 0x10001 colours
    // cut to 16 bits would pass as 1. BI_BITFIELDS puts 12 bytes of masks behind a 40-byte header,
    // while the 124-byte one holds them itself and needs 84 more bytes to be complete.
    const struct {
        std::string Name;
        BITMAPINFOHEADER Header;
        size_t BytesBehind;
        DWORD ImageSize;
    } cases[] = {
        {"no stated size", {40, 3, 2, 1, 24}, 24, 24},
        {"one byte short", {40, 3, 2, 1, 24}, 23, kRefused},
        {"stated too small", {40, 3, 2, 1, 24, BI_RGB, 4}, 24, 24},
        {"stated too small, and as short", {40, 3, 2, 1, 24, BI_RGB, 4}, 4, kRefused},
        {"stated negative", {40, 3, 2, 1, 24, BI_RGB, 0xFFFFFFF0}, 24, 24},
        {"padded", {40, 3, 2, 1, 24, BI_RGB, 26}, 26, 26},
        {"top down", {40, 3, -2, 1, 24}, 24, 24},
        {"size that wraps to zero", {40, 32768, 32768, 1, 32}, 64, kRefused},
        {"too wide", {40, 65536, 1, 1, 1}, 9000, kRefused},
        {"least height", {40, 1, LONG_MIN, 1, 24}, 64, kRefused},
        {"negative width", {40, -3, 2, 1, 24}, 24, kRefused},
        {"colours past the end", {40, 1, 1, 1, 8, BI_RGB, 0, 0, 0, 200}, 100, kRefused},
        {"colours past 16 bits", {40, 1, 1, 1, 8, BI_RGB, 0, 0, 0, 0x10001}, 100, kRefused},
        {"masks", {40, 1, 1, 1, 32, BI_BITFIELDS}, 16, 4},
        {"masks missing", {40, 1, 1, 1, 32, BI_BITFIELDS}, 4, kRefused},
        {"masks within a long header", {124, 1, 1, 1, 32, BI_BITFIELDS}, 84 + 4, 4},
        {"runs", {40, 99, 99, 1, 4, BI_RLE4, 10}, 64 + 10, 10},
        {"runs past the end", {40, 99, 99, 1, 4, BI_RLE4, 11}, 64 + 10, kRefused},
        {"unknown depth", {40, 1, 1, 1, 7}, 2000, kRefused},
    };
    for (const auto& each : cases) {
        INFO(each.Name);
        const UniqueGlobal dib = DibFromBytes(AsBytes(BytesOf(each.Header) + std::string(each.BytesBehind, '\0')));
        // A refused bitmap falls back to a zeroed header, whose biSizeImage equals kRefused.
        const BITMAPINFOHEADER header = DibInfo(dib.Get()).value_or(BITMAPINFOHEADER{});
        CHECK(header.biSizeImage == each.ImageSize);
        // The new block ends exactly where the bitmap does, with no spare bytes from the input.
        if (dib) CHECK(GlobalSize(dib.Get()) == header.biSize + DibPaletteSize(header) + header.biSizeImage);
    }
}

TEST_CASE("the source of a drawing counts from the top, whichever way the rows are stored") {
    for (const int height : {20, -20}) {
        CAPTURE(height);
        const UniqueGlobal dib = BlockOf(GradedDib(10, height));
        // Five rows are drawn, so top 15 reaches the last of the 20 rows.
        for (const int top : {0, 3, 15}) {
            CAPTURE(top);
            const DibCanvas canvas(40, 40);
            REQUIRE(DibBlt(canvas.Dc(), {1, 1, 5, 6}, dib.Get(), {2, top}, SRCCOPY));
            CHECK(canvas.At(1, 1) == GradedColor(2, top));
            CHECK(canvas.At(4, 5) == GradedColor(5, top + 4));
            CHECK(canvas.At(4, 6) == 0);

            // This mode drops or repeats pixels instead of blending them, so the doubled picture
            // keeps exact colours.
            SetStretchBltMode(canvas.Dc(), COLORONCOLOR);
            REQUIRE(StretchDibBlt(canvas.Dc(), {20, 20, 28, 30}, dib.Get(), {2, top, 6, top + 5}, SRCCOPY));
            CHECK(canvas.At(20, 20) == GradedColor(2, top));
            CHECK(canvas.At(27, 29) == GradedColor(5, top + 4));
        }
    }
}

TEST_CASE("no bitmap fills the target, and a bitmap longer than its block draws nothing") {
    const DibCanvas canvas(4, 4);
    // 60 bytes leave 20 behind the 40-byte header, too few for 4 by 4 pixels.
    const UniqueGlobal cut = BlockOf(GradedDib(4, 4).substr(0, 60));
    CHECK(!DibBlt(canvas.Dc(), {0, 0, 4, 4}, cut.Get(), {}, SRCCOPY));
    CHECK(!StretchDibBlt(canvas.Dc(), {0, 0, 4, 4}, cut.Get(), {0, 0, 4, 4}, SRCCOPY));
    CHECK(!BitmapFromDib(cut.Get(), nullptr));
    CHECK(canvas.At(0, 3) == 0);
    // WHITENESS needs no source, so a null bitmap still fills the target and counts as success.
    CHECK(DibBlt(canvas.Dc(), {0, 0, 1, 1}, nullptr, {}, WHITENESS));
    CHECK(canvas.At(0, 0) == RGB(255, 255, 255));
}

TEST_CASE("a picture keeps its pixels through a device bitmap") {
    const UniqueBitmap color = BitmapFromDib(BlockOf(GradedDib(5, 7)).Get(), nullptr);
    // Each row is a 16-bit word stored low byte first, and the top bit of the first byte is the
    // leftmost pixel. 0x0080 therefore sets pixel 0 of the first row, and 0x0040 pixel 1 of the
    // second.
    const WORD rows[] = {0x0080, 0x0040};
    const UniqueBitmap monochrome(CreateBitmap(2, 2, 1, 1, rows));
    const DibCanvas canvas(8, 8);

    REQUIRE(DibBlt(canvas.Dc(), {0, 0, 5, 7}, DibFromBitmap(color.Get()).Get(), {}, SRCCOPY));
    CHECK(canvas.At(4, 1) == GradedColor(4, 1));
    REQUIRE(DibBlt(canvas.Dc(), {0, 0, 2, 2}, DibFromBitmap(monochrome.Get()).Get(), {}, SRCCOPY));
    CHECK(canvas.At(0, 0) == RGB(255, 255, 255));
    CHECK(canvas.At(1, 0) == 0);
}

TEST_CASE("a palette has the colours of the table, or an even spread for 24 bits") {
    const auto colorOf = [](const std::string& dib, UINT index) {
        PALETTEENTRY entry{};
        GetPaletteEntries(DibCreatePaletteFromHandle(BlockOf(dib).Get()).Get(), index, 1, &entry);
        return RGB(entry.peRed, entry.peGreen, entry.peBlue);
    };
    // Table entries are stored blue, green, red, so 3, 2, 1 reads back as RGB(1, 2, 3).
    CHECK(colorOf(BytesOf(DibHeader(1, 1, 1)) + "....\3\2\1.bits", 1) == RGB(1, 2, 3));
    // The index holds blue in its top 2 bits, then 3 of green and 3 of red: 5 * 32, 3 * 32 and 2 *
    // 64.
    CHECK(colorOf(BytesOf(DibHeader(1, 1, 24)) + "bits", 0b10'011'101) == RGB(160, 96, 128));
    CHECK(!DibCreatePaletteFromHandle(BlockOf(GradedDib(1, 1)).Get()));
}
