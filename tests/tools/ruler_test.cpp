/*
 * Reads a painted ruler back pixel by pixel and checks where its ticks and labels fall. The
 * fixture creates a ruler in either direction, finds the major ticks by their unbroken black lines
 * and lifts out the patch beside a tick to compare labels. Tests change unit, offset, side or wrap
 * value by message and look at the pixels again. Expected places assume 96 dots per inch.
 */
#include "base/drawing.h"
#include "tests/tools/tool_window.h"

namespace {

constexpr int kLength = 410;
using Places = std::vector<int>;

struct Ruler : ToolWindow {
    explicit Ruler(DWORD style)
        : ToolWindow(kRulerClass, style, style & RLS_HORZ ? SIZE{kLength, 16} : SIZE{16, kLength}) {}

    // A major tick is the one unbroken black line from `from` to `to` across the ruler.
    Places MajorTicks(int from = 3, int to = 15) const {
        // Along and across swap their roles with the style, so one scan serves both directions.
        const bool horizontal = GetWindowLongW(Window(), GWL_STYLE) & RLS_HORZ;
        Places places;
        for (int along = 0; along < kLength; ++along) {
            int across = from;
            while (across <= to && Pixel(horizontal ? POINT{along, across} : POINT{across, along}) == kBlack) ++across;
            if (across > to) places.push_back(along);
        }
        return places;
    }

    // Labels are compared as pictures: equal patches mean equal text, without reading the digits.
    std::vector<COLORREF> LabelAt(int tick) const {
        std::vector<COLORREF> pixels;
        for (int y = 1; y < 12; ++y) {
            for (int x = 2; x < 22; ++x) pixels.push_back(Pixel({tick + x, y}));
        }
        return pixels;
    }
};

}  // namespace

// With both styles set, centimetres win: 96 / 2.54 = 37.8 pixels, cut to 37, then 75.6 to 75. Unit
// 5 is refused and leaves 72, with a major tick at 100 points or 133.3 pixels. Scrolling by -100
// puts the third tick at 192 - 100 = 92; the offset of 10 replaces that, giving 96 - 10 = 86.
TEST_CASE("the major ticks follow the unit, the offset and the side") {
    Ruler ruler(RLS_HORZ | RLS_CM | RLS_INCH);
    CHECK(ruler.MajorTicks() == Places{0, 37, 75, 113, 151, 188, 226, 264, 302, 340, 377});
    ruler.Send(RLM_SETUNIT, 72);
    ruler.Send(RLM_SETUNIT, 5);
    CHECK(ruler.MajorTicks() == Places{0, 133, 266, 399});
    ruler.Send(RLM_SETUNIT, 1000);
    ruler.Send(RLM_SCROLL, -100);
    CHECK(ruler.MajorTicks() == Places{92, 188, 284, 380});
    ruler.Send(RLM_SETOFFSET, FALSE, 10);
    ruler.Send(RLM_SETSIDE, 1);
    // On the other side the ticks grow from the opposite edge, so the scan covers rows 0 to 12 in
    // place of 3 to 15.
    CHECK(ruler.MajorTicks(0, 12) == Places{86, 182, 278, 374});
    CHECK(Ruler(RLS_INCH).MajorTicks() == Places{0, 96, 192, 288, 384});
}

TEST_CASE("the ticks start at their levels and reach the edge line, on either side") {
    // Columns top to bottom of an inch ruler 16 pixels high: B black, W white, g grey, . face.
    struct Case {
        int Side;
        int Along;
        const char* Column;
    };
    // A major tick is 13 pixels long, the half inch at 48 is 7 and the one at 20 is 3. Beside the
    // tick at 96 lie grey on the left and white on the right, stopping short of the black edge
    // line.
    for (const Case& c :
         {Case{0, 96, "...BBBBBBBBBBBBB"}, Case{0, 97, "...WWWWWWWWWWWWB"}, Case{0, 48, ".........BBBBBBB"},
          Case{0, 20, ".............BBB"}, Case{0, 90, "..............gB"}, Case{1, 96, "BBBBBBBBBBBBB..."},
          Case{1, 95, "Bgggggggggggg..."}, Case{1, 48, "BBBBBBB........."}, Case{1, 20, "BBB............."},
          Case{1, 90, "Bg.............."}}) {
        CAPTURE(c.Side);
        CAPTURE(c.Along);
        Ruler ruler(RLS_HORZ | RLS_INCH);
        ruler.Send(RLM_SETSIDE, c.Side);
        std::string column;
        for (int y = 0; y < 16; ++y) {
            const COLORREF color = ruler.Pixel({c.Along, y});
            column += color == kBlack ? 'B' : color == kWhite ? 'W' : color == kGrey ? 'g' : '.';
        }
        CHECK(column == c.Column);
    }
}

// At 1000 units the major ticks are 96 pixels apart, so 288 is number 3, one past the wrap value,
// and shows the label of tick 0 again. In points 266 is number 2 and does not yet. A wrap value of
// -1 turns this off.
TEST_CASE("labels start again after the wrap value, in any unit") {
    Ruler ruler(RLS_HORZ | RLS_INCH);
    ruler.Send(RLM_SETWRAP, 2);
    ruler.Send(RLM_SETUNIT, 72);
    CHECK(ruler.LabelAt(266) != ruler.LabelAt(0));
    ruler.Send(RLM_SETUNIT, 1000);
    CHECK(ruler.LabelAt(288) == ruler.LabelAt(0));
    ruler.Send(RLM_SETWRAP, -1);
    CHECK(ruler.LabelAt(288) != ruler.LabelAt(0));
}

TEST_CASE("the ruler reports double clicks, and paints nothing while redrawing is off") {
    Ruler ruler(RLS_HORZ | RLS_INCH);
    ruler.Mouse(WM_LBUTTONDBLCLK, {5, 5});
    ruler.Mouse(WM_RBUTTONDBLCLK, {5, 5});
    CHECK(ruler.TakeCodes() == Codes{RLN_DBLCLK, RLN_RDBLCLK});
    ruler.Send(WM_SETREDRAW, FALSE);
    ruler.Send(RLM_SETUNIT, 2540);
    CHECK(!GetUpdateRect(ruler.Window(), nullptr, FALSE));
    // In centimetres a major tick would stand at 37 and cross row 5, so a black pixel here would
    // betray a repaint.
    CHECK(ruler.Pixel({37, 5}) != kBlack);
}
