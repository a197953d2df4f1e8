/*
 * Checks the arithmetic that cuts a picture by its offsets, with no drawing involved.
 * PictCroppedSize gives the size that is left, and PictDisplayRect places that size within a cell,
 * so each row tests both against the same numbers.
 */
#include <doctest/doctest.h>

#include "core/picture/picture_obj.h"

namespace {

PictureObj Picture(i16 offsetX, i16 offsetY) {
    PictureObj picture{};
    picture.Width = 100;
    picture.Ascent = 40;
    // Ascent and descent add up to the natural height of 50.
    picture.Descent = 10;
    picture.NaturalWidth = 100;
    picture.NaturalHeight = 50;
    picture.OffsetX = offsetX;
    picture.OffsetY = offsetY;
    return picture;
}

}  // namespace

TEST_CASE("The offsets cut a picture: a positive one pushes it into its cell, a negative one cuts its start") {
    struct Row {
        i16 X, Y;
        int Width, Height;
        LONG Left, Top;
    };
    // A positive offset moves the left or top edge as well as shrinking the picture: 30 gives left
    // 40 and width 70. A negative one only shrinks it. Offsets beyond the picture, such as -200,
    // stop at size 0 and never go negative.
    const Row rows[] = {
        {0, 0, 100, 50, 10, 20},  {30, 0, 70, 50, 40, 20},   {-30, 0, 70, 50, 10, 20},
        {0, 20, 100, 30, 10, 40}, {0, -20, 100, 30, 10, 20}, {100, 0, 0, 50, 110, 20},
        {-100, 0, 0, 50, 10, 20}, {0, 50, 100, 0, 10, 70},   {-200, -200, 0, 0, 10, 20},
    };
    const RECT cell{10, 20, 110, 70};
    for (const Row& row : rows) {
        CAPTURE(row.X);
        CAPTURE(row.Y);
        const PictureObj picture = Picture(row.X, row.Y);
        const PictSize size = PictCroppedSize(&picture);
        CHECK(size.Width == row.Width);
        CHECK(size.Height == row.Height);
        const RECT shown = PictDisplayRect(cell, &picture, 10, 20);
        CHECK(shown.left == row.Left);
        CHECK(shown.top == row.Top);
        CHECK(shown.right - shown.left == row.Width);
        CHECK(shown.bottom - shown.top == row.Height);
    }
}

TEST_CASE("A picture displayed wider than it is shows no more than its natural width, and no picture shows nothing") {
    PictureObj wide = Picture(0, 0);
    wide.Width = 300;
    CHECK(PictCroppedSize(&wide).Width == 100);
    const RECT narrow{0, 0, 60, 50};
    // The cell is narrower than the 100 pixels left, so it sets the limit.
    CHECK(PictDisplayRect(narrow, &wide, 0, 0).right == 60);
    CHECK(PictCroppedSize(nullptr).Width == 0);
    const RECT none = PictDisplayRect(narrow, nullptr, 0, 0);
    CHECK(IsRectEmpty(&none));
}
