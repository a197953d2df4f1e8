#include <doctest/doctest.h>

#include "base/drawing.h"
#include "core/document/record_ref.h"
#include "tests/view/painted_window.h"

namespace {

// Dark enough to be ink rather than background.
int Ink(const Snapshot& pixels, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF color = pixels.At(x, y);
            count += GetRValue(color) + GetGValue(color) + GetBValue(color) < 3 * 160;
        }
    }
    return count;
}

}  // namespace

TEST_CASE("lines are painted in their fonts, and the rest of the view is background") {
    PaintedWindow window;
    window.SetLines({{L"Hello world"}, {L"second line"}});
    const Snapshot pixels = window.Pixels();
    CHECK(Ink(pixels, {0, 0, 200, 14}) > 20);
    CHECK(Ink(pixels, {0, 60, 400, 300}) == 0);
    CHECK(pixels.At(399, 299) == kWhite);
    CheckSameAsFullRepaint(window);
}
