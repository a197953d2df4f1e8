// The control's children: where the layout puts them, tool windows shown and hidden on demand, the background that the
// control gives the engine, and scroll bars switched on after creation.
#include <doctest/doctest.h>

#include <string>

#include "include/control_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/view_messages.h"
#include "include/tool_messages.h"
#include "tests/host/control/host_control.h"
#include "tests/support/snapshot.h"

namespace {

// In the control's client area.
RECT PlaceOf(HWND child) {
    RECT bounds{};
    GetWindowRect(child, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

std::string Describe(const RECT& bounds) {
    return std::to_string(bounds.left) + "," + std::to_string(bounds.top) + " - " + std::to_string(bounds.right) + "," +
           std::to_string(bounds.bottom);
}

int ChildrenOfClass(HWND parent, const wchar_t* className) {
    int count = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64]{};
        GetClassNameW(child, name, 64);
        count += std::wstring(name) == className;
    }
    return count;
}

DWORD RulerStyleOf(HWND control) {
    return static_cast<DWORD>(GetWindowLongPtrW(GetDlgItem(control, IDC_RULER), GWL_STYLE));
}

}  // namespace

TEST_CASE("the tool windows stack from the top and the engine fills the rest, one pixel taller") {
    struct Case {
        BOOL ToolBar, RulerBar, TabBar;
        int IconBarTop, RulerTop, TabBarTop, EngineTop;  // -1: absent
    };
    constexpr Case kCases[] = {
        {FALSE, FALSE, FALSE, -1, -1, -1, 0},
        {FALSE, TRUE, FALSE, -1, 0, -1, 16},
        {TRUE, FALSE, TRUE, 0, -1, 32, 48},
        {TRUE, TRUE, TRUE, 0, 32, 48, 64},
    };
    constexpr int kWidth = HostControl::kBounds.right;
    constexpr int kHeight = HostControl::kBounds.bottom;
    for (const Case& row : kCases) {
        CAPTURE(row.EngineTop);
        HostControl control([&](RtcCreateBlock& block) {
            block.ToolBar = row.ToolBar;
            block.RulerBar = row.RulerBar;
            block.TabBar = row.TabBar;
        });
        const struct {
            WORD Id;
            int Top, Height;
        } children[] = {
            {IDC_ICONBAR, row.IconBarTop, 32}, {IDC_RULER, row.RulerTop, 16}, {IDC_TABBAR, row.TabBarTop, 16}};
        for (const auto& child : children) {
            CAPTURE(child.Id);
            const HWND window = GetDlgItem(control.Window, child.Id);
            REQUIRE((window != nullptr) == (child.Top >= 0));
            if (window) CHECK(Describe(PlaceOf(window)) == Describe({0, child.Top, kWidth, child.Top + child.Height}));
        }
        CHECK(Describe(PlaceOf(control.Engine())) == Describe({0, row.EngineTop, kWidth, kHeight + 1}));
        CHECK(IsWindowVisible(control.Engine()));
    }
}

TEST_CASE("a tool window shown on demand is made once, hidden on demand is gone, and the layout follows") {
    struct Case {
        Export Set;
        WORD Id;
        const wchar_t* Class;
        DWORD Style;
        int Height;
    };
    const Case kCases[] = {
        {Export::rtc_attrRulerBarSet, IDC_RULER, kRulerClass, 0x50000090, 16},
        {Export::rtc_attrTabBarSet, IDC_TABBAR, kTabBarClass, 0x50000000, 16},
        {Export::rtc_attrToolBarSet, IDC_ICONBAR, kIconBarClass, 0x54000000, 32},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Id);
        HostControl control;
        control.Call(row.Set, 1);
        control.Call(row.Set, 1);
        CHECK(ChildrenOfClass(control.Window, row.Class) == 1);
        const HWND tool = GetDlgItem(control.Window, row.Id);
        REQUIRE(tool);
        CHECK(static_cast<DWORD>(GetWindowLongPtrW(tool, GWL_STYLE)) == row.Style);
        CHECK(PlaceOf(control.Engine()).top == row.Height);
        control.Call(row.Set, 0);
        control.Call(row.Set, 0);
        CHECK(ChildrenOfClass(control.Window, row.Class) == 0);
        CHECK(PlaceOf(control.Engine()).top == 0);
    }
}

TEST_CASE("a tab bar shown on demand starts with the tab stops of the caret paragraph") {
    const auto shownTabBar = [](bool withStop) {
        HostControl control;
        SendMessageW(control.Engine(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Name\tAmount"));
        if (withStop) REQUIRE(SendMessageW(control.Engine(), WLM_ADDTABSTOP, 0, 2000) != 0x8000000);
        control.Call(Export::rtc_attrTabBarSet, 1);
        return Snapshot(GetDlgItem(control.Window, IDC_TABBAR));
    };
    CHECK_FALSE(shownTabBar(true) == shownTabBar(false));
}

TEST_CASE("a ruler takes the unit of creation, and one shown later the engine's unit at that time") {
    HostControl inches([](RtcCreateBlock& block) { block.RulerBar = TRUE; });
    CHECK(RulerStyleOf(inches.Window) == 0x50000090);
    HostControl centimetres([](RtcCreateBlock& block) {
        block.RulerBar = TRUE;
        block.Unit = 2540;
    });
    CHECK(RulerStyleOf(centimetres.Window) == 0x500000A0);

    HostControl later;
    later.Call(Export::rtc_attrUnitSet, 2540);
    later.Call(Export::rtc_attrRulerBarSet, 1);
    CHECK(RulerStyleOf(later.Window) == 0x500000A0);
}

TEST_CASE("a unit set later reaches a ruler that is shown") {
    HostControl control([](RtcCreateBlock& block) { block.RulerBar = TRUE; });
    const HWND ruler = GetDlgItem(control.Window, IDC_RULER);
    const Snapshot inches(ruler);
    control.Call(Export::rtc_attrUnitSet, 2540);
    CHECK(SendMessageW(control.Engine(), WLM_GETUNITS, 0, 0) == 2540);
    CHECK_FALSE(Snapshot(ruler) == inches);
}

TEST_CASE("a resized control lays its children out again") {
    HostControl control([](RtcCreateBlock& block) { block.ToolBar = TRUE; });
    MoveWindow(control.Window, 0, 0, 250, 200, TRUE);
    CHECK(Describe(PlaceOf(GetDlgItem(control.Window, IDC_ICONBAR))) == Describe({0, 0, 250, 32}));
    CHECK(Describe(PlaceOf(control.Engine())) == Describe({0, 32, 250, 201}));
}

TEST_CASE("with word wrap on, the text width follows the window unless the host fixed it") {
    for (const BOOL fixed : {FALSE, TRUE}) {
        CAPTURE(fixed);
        HostControl control([&](RtcCreateBlock& block) { block.FixedTextWidth = fixed; });
        const LRESULT before = SendMessageW(control.Engine(), WLM_GETTEXTWIDTH, 0, 0);
        MoveWindow(control.Window, 0, 0, 250, 200, TRUE);
        const LRESULT after = SendMessageW(control.Engine(), WLM_GETTEXTWIDTH, 0, 0);
        CHECK((after == before) == (fixed != FALSE));
    }
}

TEST_CASE("BackColor really colours the page, set at creation or later") {
    constexpr COLORREF kGreen = RGB(0, 128, 0);
    constexpr COLORREF kRed = RGB(192, 0, 0);
    HostControl control([&](RtcCreateBlock& block) { block.BackColor = kGreen; });
    const HWND engine = control.Engine();
    const Snapshot created(engine);
    CHECK(created.At(created.Width() - 10, created.Height() - 10) == kGreen);

    control.Call(Export::rtc_attrBackColorSet, static_cast<i32>(kRed));
    const Snapshot changed(engine);
    CHECK(changed.At(changed.Width() - 10, changed.Height() - 10) == kRed);
    CHECK(changed.Count(kGreen) == 0);
}

TEST_CASE("a vertical bar switched on after creation has its range and follows the scrolling of a long document") {
    HostControl control;
    const HWND engine = control.Engine();
    std::wstring text;
    for (int line = 0; line < 300; ++line) text += L"A line of the long document\r\n";
    SendMessageW(engine, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(engine, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);

    control.Call(Export::rtc_attrVScrollBarSet, 1);
    REQUIRE((GetWindowLongPtrW(engine, GWL_STYLE) & WS_VSCROLL) != 0);
    int low = 0;
    int high = 0;
    GetScrollRange(engine, SB_VERT, &low, &high);
    CHECK(high > low);
    CHECK(GetScrollPos(engine, SB_VERT) == 0);
    SendMessageW(engine, WM_VSCROLL, SB_PAGEDOWN, 0);
    const int page = GetScrollPos(engine, SB_VERT);
    CHECK(page > 0);
    SendMessageW(engine, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 50), 0);
    CHECK(GetScrollPos(engine, SB_VERT) > page);
}
