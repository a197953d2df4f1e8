/*
 * Builds a first line of "a", a bitmap and "b", lets the window paint it, and compares the pixels
 * with the positions that the engine measured. InsertPicture makes the bitmap through
 * TwoColourDib, puts it in at the caret and returns the positions, which the cases turn into
 * rectangles for counting colours. The positions are read while the engine is held, and the cases
 * ask for a full repaint before they look at pixels.
 */
#include <doctest/doctest.h>

#include <cstring>

#include "base/drawing.h"
#include "base/global_memory.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_position.h"
#include "edit/picture_insert.h"
#include "tests/view/painted_window.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr int kPictWidth = 20;

// A 24-bit bitmap of kPictWidth by `height`, blue on its left half and green on its right, so that a picture drawn
// mirrored or shifted shows it.
UniqueGlobal TwoColourDib(int height) {
    // Rows of a DIB are padded to whole 32-bit units: 20 pixels of 24 bits are 480 bits, (480 +
    // 31) / 32 is 15 units, so a row takes 60 bytes.
    const size_t stride = ((24 * size_t{kPictWidth} + 31) / 32) * 4;
    UniqueGlobal block = GlobalAllocate(sizeof(BITMAPINFOHEADER) + stride * height);
    const GlobalView<BITMAPINFOHEADER> header(block.Get());
    REQUIRE(header);
    *header = {};
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = kPictWidth;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = BI_RGB;
    // At 24 bits with BI_RGB no colour table follows the header, so the pixels start directly
    // behind it.
    auto* bits = reinterpret_cast<u8*>(&*header) + sizeof(BITMAPINFOHEADER);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < kPictWidth; ++x) {
            const COLORREF color = x < kPictWidth / 2 ? kBlue : kGreen;
            u8* pixel = bits + y * stride + x * 3;
            // A 24-bit DIB stores blue first and red last, the reverse of the arguments of RGB.
            pixel[0] = GetBValue(color);
            pixel[1] = GetGValue(color);
            pixel[2] = GetRValue(color);
        }
    }
    return block;
}

struct PictureLine {
    int Left = 0;       // the picture's screen x
    int Top = 0;        // its top
    int Ascent = 0;     // the line's
    int TextAfter = 0;  // the x of the character after it
};

// "a", the picture, "b" on the first line.
PictureLine InsertPicture(PaintedWindow& window, int height, Flags<DisplayFlag> display = {}) {
    window.SetLines({{L"ab"}});
    PictureLine geometry;
    window.With([&](Engine& row) {
        row.View.DisplayFlags.Set(display);
        // Column 1 lies between the two letters, so the picture becomes character 1 and "b" moves
        // on to character 2.
        row.View.CaretColumn = 1;
        REQUIRE(PictInsertPackedDib(row, TwoColourDib(height), {}));
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        REQUIRE(line->Count == 3);
        geometry.Left = LineCharToX(row, line, 1);
        geometry.TextAfter = LineCharToX(row, line, 2);
        geometry.Ascent = line->Ascent;
        geometry.Top = line->Ascent - height;
    });
    return geometry;
}

}  // namespace

TEST_CASE("a picture shows its pixels on the line's baseline, and the text after it moves past it") {
    const u16 font = 0;
    for (const int height : {8, 40}) {
        CAPTURE(height);
        PaintedWindow window;
        const PictureLine at = InsertPicture(window, height);
        CHECK(at.Left == TextWidth(window, font, L"a"));
        CHECK(at.TextAfter == at.Left + kPictWidth);
        const Snapshot pixels = window.FullRepaint();
        const RECT left{at.Left, at.Top, at.Left + kPictWidth / 2, at.Ascent};
        const RECT right{at.Left + kPictWidth / 2, at.Top, at.Left + kPictWidth, at.Ascent};
        // Right and bottom are not part of a RECT, so the halves share no column: each is 10 wide
        // and holds 80 pixels at height 8 and 400 at height 40.
        CHECK(pixels.Count(kBlue, left) == kPictWidth / 2 * height);
        CHECK(pixels.Count(kGreen, right) == kPictWidth / 2 * height);
        // Above and below the picture the line's background shows.
        const RECT column{at.Left, 0, at.Left + kPictWidth, at.Top};
        CHECK(pixels.Count(kWhite, column) == kPictWidth * at.Top);
        // Counted over the whole window, so that a stray part of the picture outside the two
        // halves fails the case.
        CHECK(pixels.Count(kBlue) + pixels.Count(kGreen) == kPictWidth * height);
        CheckSameAsFullRepaint(window);
    }
}

TEST_CASE("while pictures are shown as outlines only a black frame is drawn in the cell") {
    PaintedWindow window;
    const PictureLine at = InsertPicture(window, 12, DisplayFlag::PictureFrames);
    const Snapshot pixels = window.FullRepaint();
    CHECK(pixels.Count(kBlue) + pixels.Count(kGreen) == 0);
    CHECK(pixels.At(at.Left, at.Top) == kBlack);
    CHECK(pixels.At(at.Left + kPictWidth - 1, at.Ascent - 1) == kBlack);
    // A point inside the 20 by 12 cell, 10 across and 6 down, away from the frame: the cell must
    // not be filled.
    CHECK(pixels.At(at.Left + kPictWidth / 2, at.Top + 6) == kWhite);
}
