/*
 * Drives a tab bar window by mouse and TAM_ messages and judges it by its notifications, its
 * replies and single black pixels. Bar records a change inside the notification itself, by asking
 * the window for its current stop, and then runs the handler that a test may have set. Its
 * constructor sets the unit to 1000 per inch, while the mouse works in pixels, so at 96 pixels per
 * inch a position of 1500 lies at x 144. In change codes such as 0x206 and 0x209 the high byte
 * tells the action and the low byte the kind of marker.
 */
#include "base/drawing.h"
#include "include/tab_table.h"
#include "resources/tab_bar_ids.h"
#include "tests/tools/tool_window.h"

namespace {

// The upper row grabs the first-line indent, the lower one tab stops and the left indent. 40 lies
// below the bar, which is 16 pixels high.
constexpr int kUpperRow = 3;
constexpr int kLowerRow = 11;
constexpr int kBelow = 40;

// At 96 pixels per inch: indents at x 48, 24 and 288, and a right tab at x 96.
const std::vector<TabStop> kParagraph = {{61, 500, TabKind::LeftIndent, 0},
                                         {91, 250, TabKind::FirstLineIndent, 0},
                                         {11, 1000, TabKind::Right, 0},
                                         {71, 3000, TabKind::RightIndent, 0}};

struct Change {
    WORD Code;
    i32 Position;
    i32 Value;
    bool operator==(const Change&) const = default;
};
using Changes = std::vector<Change>;

struct Bar : ToolWindow {
    explicit Bar(const std::vector<TabStop>& stops = {}) : ToolWindow(kTabBarClass, 0, {400, 16}) {
        Send(TAM_SETUNIT, 1000);
        Load(stops);
        // Hooked up last, so nothing sent while loading enters `changes`. Drag steps are left out
        // here, but TakeCodes still returns them.
        OnCode = [this](WORD code) {
            if (HIBYTE(code) == TAN_DRAGGED) return;
            // Recorded before OnChange runs, so the entry keeps the value from before the
            // handler's Answer. The handler may also destroy the window, after which there would
            // be nothing to read.
            changes.push_back({code, Read(TAM_GETCURRENT).Position, Read(TAM_GETCURRENT).Value});
            if (OnChange) OnChange();
        };
    }

    void Load(const std::vector<TabStop>& stops) const {
        ParaTabBlock block{};
        block.Count = static_cast<u8>(stops.size());
        std::ranges::copy(stops, block.Stops);
        Send(TAM_LOADTABS, 1, reinterpret_cast<LPARAM>(&block));
    }

    TabBarReply Read(UINT message) const { return *reinterpret_cast<const TabBarReply*>(Send(message)); }
    // SendMessage returns only after the bar has handled the message, so the address of the
    // by-value parameter stays valid for long enough.
    void Answer(TabBarValues values) const { Send(TAM_SETCURRENT, 0, reinterpret_cast<LPARAM>(&values)); }
    bool IsInked(int x, int y) const { return Pixel({x, y}) == kBlack; }
    Changes TakeChanges() { return std::exchange(changes, {}); }

    std::function<void()> OnChange;
    Changes changes;
};

}  // namespace

TEST_CASE("a click adds a tab stop on the grid, and dragging it off removes it") {
    Bar bar;
    bar.Click({10, kLowerRow});
    // x 10 is 104 thousandths, and the nearest eighth of an inch is 125, which is drawn at x 12.
    // The value given to the new stop is four less than that x: 8.
    CHECK(bar.TakeChanges() == Changes{{0x100, 125, 8}});
    CHECK(bar.IsInked(12, 5));

    bar.Send(TAM_SETUNIT, 2540);
    bar.Send(TAM_SETTABTYPE, static_cast<WPARAM>(TabKind::Decimal));
    // Kind 10 is not taken: the stop added next still carries the 2 of Decimal in 0x102.
    bar.Send(TAM_SETTABTYPE, 10);
    bar.Click({50, kLowerRow});
    // Replaces the value 43 of the stop just added, so its removal below reports 777.
    bar.Answer({777, 0});
    bar.Drag({47, kLowerRow}, {47, kBelow});
    // y 0 is still inside the bar, yet a drop there removes the stop just as one below the bar
    // does.
    bar.Drag({12, kLowerRow}, {12, 0});
    CHECK(bar.TakeChanges() == Changes{{0x102, 1250, 43}, {0x302, 1250, 777}, {0x300, 250, 8}});
    CHECK(!bar.IsInked(12, 5));
    CHECK(!bar.IsInked(47, 5));
}

// The parent adds to the engine a stop of the kind that the notification names.
TEST_CASE("a tab stop added by message is reported with its own kind, whatever the mouse did before") {
    Bar bar(kParagraph);
    SUBCASE("hovering") {
        // The helper sets MK_LBUTTON on this move too, but no button-down came before it, so it is
        // no drag.
        bar.Mouse(WM_MOUSEMOVE, {150, kLowerRow});
    }
    SUBCASE("an indent dropped") {
        bar.Drag({50, kLowerRow}, {60, kLowerRow});
    }
    bar.TakeChanges();
    // The position is passed in pixels: 192 is two inches, hence 2000.
    bar.Send(TAM_ADDTAB, 0, 192);
    CHECK(bar.TakeChanges() == Changes{{0x100, 2000, 188}});
    CHECK(bar.Send(TAM_GETTABTYPE) == 0);
}

TEST_CASE("the right button moves a tab stop freely, by the point where it was grabbed") {
    Bar bar(kParagraph);
    bar.Mouse(WM_RBUTTONDOWN, {98, kLowerRow});
    bar.Mouse(WM_RBUTTONUP, {153, kLowerRow});
    // Grabbed two pixels right of x 96, the stop lands at 151, which is 1572 thousandths. On the
    // grid it would have been 1500 or 1625.
    CHECK(bar.TakeChanges() == Changes{{0x201, 1572, 11}});
    CHECK(bar.IsInked(151, 5));
}

TEST_CASE("the left indent takes the first-line indent along, even when released off the bar") {
    Bar bar(kParagraph);
    bar.OnChange = [&] { bar.Answer({5, 6}); };
    bar.Drag({50, kLowerRow}, {144, kBelow});
    CHECK(bar.TakeChanges() == Changes{{0x206, 1500, 61}});
    // The notification named kind 6, but the current kind afterwards is 9, that of the first-line
    // indent.
    CHECK(bar.Send(TAM_GETTABTYPE) == 9);
    CHECK(bar.Read(TAM_GETLEFTINDENT).Value == 5);
    CHECK(bar.Read(TAM_GETFIRSTINDENT).Value == 6);
    // The left indent went from 500 to 1500, and the same 1000 is added to the first-line indent's
    // 250.
    CHECK(bar.Read(TAM_GETFIRSTINDENT).Position == 1250);

    bar.Drag({122, kUpperRow}, {144, kUpperRow});
    CHECK(bar.TakeChanges() == Changes{{0x209, 1500, 6}});
}

TEST_CASE("a drop on another marker or outside the limits is refused") {
    Bar bar(kParagraph);
    // x 48 is taken by the left indent, so the stop stays at 96.
    bar.Drag({96, kLowerRow}, {48, kLowerRow});
    CHECK(bar.TakeCodes().back() == 0xFF01);
    CHECK(bar.IsInked(96, 5));

    // The limits lie at x 96 and 192. The entry of kind 10 at x 144 does not occupy its place,
    // since a click there adds a stop.
    bar.Load({{0, 1000, TabKind::AreaStart, 0}, {0, 2000, TabKind::AreaEnd, 0}, {0, 1500, TabKind{10}, 0}});
    for (const auto& [x, code] : {std::pair{48, 0xFF00}, {240, 0xFF00}, {144, 0x100}}) {
        bar.Click({x, kLowerRow});
        CHECK(bar.TakeCodes().back() == code);
    }
}

TEST_CASE("a drag survives leaving the bar sideways, and losing the mouse abandons it") {
    Bar bar(kParagraph);
    bar.Mouse(WM_LBUTTONDOWN, {96, kLowerRow});
    bar.Mouse(WM_MOUSEMOVE, {-30, kLowerRow});
    bar.Mouse(WM_MOUSEMOVE, {192, kLowerRow});
    CHECK(bar.IsInked(192, 5));
    CHECK(!bar.IsInked(96, 5));
    ReleaseCapture();
    bar.Mouse(WM_MOUSEMOVE, {192, kLowerRow});
    CHECK(bar.TakeCodes().back() == 0x4FF);
    CHECK(!bar.IsInked(192, 5));
    CHECK(bar.IsInked(96, 5));
    // 0x4FF is among the raw codes but not here, because its high byte is the one that Bar filters
    // out.
    CHECK(bar.TakeChanges().empty());
}

TEST_CASE("positions follow the offset and the scrolling, which is reported after a drag") {
    Bar bar;
    bar.Send(TAM_SETOFFSET, TRUE, 4);
    bar.Mouse(WM_LBUTTONDOWN, {20, kLowerRow});
    bar.Send(TAM_SCROLL, -80);
    bar.Mouse(WM_LBUTTONUP, {20, kLowerRow});
    CHECK(bar.Send(TAM_GETSCROLL) == 80);
    // With 80 scrolled and an offset of 4, x 20 stands for 20 + 80 - 4 = 96, one inch. The scroll
    // report follows the change and names the same stop.
    CHECK(bar.TakeChanges() == Changes{{0x100, 1000, 92}, {0x700, 1000, 92}});
    CHECK(bar.IsInked(20, 5));
}

TEST_CASE("default tabs are ticked between the last tab stop and the right indent") {
    Bar bar(kParagraph);
    bar.Send(TAM_SETUNIT, 2540);
    bar.Send(TAM_SETVALUE, 1270);
    // A unit of 0 is ignored. 1270 of 2540 is half an inch, so it reads as 500 in the next unit.
    bar.Send(TAM_SETUNIT, 0);
    bar.Send(TAM_SETUNIT, 1000);
    CHECK(bar.Send(TAM_GETVALUE) == 500);
    bar.Load(kParagraph);
    // Half an inch is 48 pixels: ticks start one step after the stop at 96 and end before the
    // right indent at 288.
    for (const int x : {144, 192, 240}) CHECK(bar.IsInked(x, 13));
    for (const int x : {96, 288, 336}) CHECK(!bar.IsInked(x, 13));
    bar.Send(TAM_CLEARRIGHTINDENT);
    CHECK(!bar.IsInked(144, 13));

    // Without a tab stop or an indent to start from there are none.
    bar.Load({{71, 3000, TabKind::RightIndent, 0}});
    for (const int x : {0, 48, 144, 240}) CHECK(!bar.IsInked(x, 13));
    bar.Send(TAM_SETLEFTINDENT, 0, 48);
    CHECK(bar.IsInked(144, 13));
}

TEST_CASE("the parent may reload or destroy the tab bar while it handles a change") {
    Bar bar(kParagraph);
    bar.OnChange = [&] {
        // The reload discards the stop being reported, so the Answer that follows must not land on
        // a loaded one: the right indent keeps 71.
        bar.Load(kParagraph);
        bar.Answer({5, 6});
    };
    bar.Click({192, kLowerRow});
    bar.Drag({96, kLowerRow}, {96, kBelow});
    CHECK(bar.Read(TAM_GETRIGHTINDENT).Value == 71);
    CHECK(bar.IsInked(96, 5));

    bar.OnChange = [&] { DestroyWindow(bar.Window()); };
    bar.Drag({50, kLowerRow}, {144, kLowerRow});
    CHECK(!IsWindow(bar.Window()));
}

TEST_CASE("the markers are monochrome, of the size that placing and hit testing assume") {
    // Relies on the marker ids being consecutive.
    for (int id = IDB_MARKER_LEFTTAB; id <= IDB_MARKER_DEFAULTTAB; ++id) {
        CAPTURE(id);
        const UniqueBitmap bitmap(LoadBitmapW(LibraryModule(), MAKEINTRESOURCEW(id)));
        BITMAP description{};
        REQUIRE(GetObjectW(bitmap.Get(), sizeof description, &description));
        CHECK(description.bmBitsPixel == 1);
        const SIZE expected = id == IDB_MARKER_DEFAULTTAB ? SIZE{10, 7} : SIZE{9, 13};
        CHECK(description.bmWidth == expected.cx);
        CHECK(description.bmHeight == expected.cy);
    }
}
