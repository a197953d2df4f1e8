// The property messages RCM_SETPROPERTY and RCM_GETPROPERTY, and the host colours they map.
#include <doctest/doctest.h>

#include "include/control_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/styles.h"
#include "tests/host/control/host_control.h"

namespace {

LRESULT GetProperty(HWND control, UINT id) {
    return SendMessageW(control, RCM_GETPROPERTY, id, 0);
}

void SetProperty(HWND control, UINT id, LPARAM value) {
    SendMessageW(control, RCM_SETPROPERTY, id, value);
}

}  // namespace

TEST_CASE("each property id sets and reads its property") {
    struct Case {
        UINT Id;
        LPARAM Value;
        LRESULT ReadBack;
    };
    constexpr Case kCases[] = {
        {RCP_WORDWRAP, 0, 0},
        {RCP_RETURNSVISIBLE, 1, 1},
        {RCP_SPACESVISIBLE, 1, 1},
        {RCP_TABSVISIBLE, 1, 1},
        {RCP_HEADERFOOTER, 1, 0},
        {RCP_INPUTFIELDSVISIBLE, 0, 0},
        {RCP_PICTUREFRAME, 1, 1},
        {RCP_INPUTFIELDNAMESVISIBLE, 1, 1},
        {RCP_POPMENU, 1, 1},
        {RCP_UNIT, 2540, 2540},
        {RCP_BACKCOLOR, 0x336699, 0x336699},
        {RCP_INPUTFIELDBACKCOLOR, 0x0000FF, 0x0000FF},
        {RCP_TABBAR, 1, 1},
        {RCP_RULERBAR, 1, 1},
        {RCP_TOOLBAR, 1, 1},
        {RCP_DISPLAYONLY, 1, 1},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Id);
        HostControl control;
        SetProperty(control.Window, row.Id, row.Value);
        CHECK(GetProperty(control.Window, row.Id) == row.ReadBack);
    }
}

TEST_CASE("any non-zero value switches a property on, also for an engine setter that reads one bit") {
    HostControl control([](RtcCreateBlock& block) { block.WordWrap = FALSE; });
    for (const UINT id : {RCP_WORDWRAP, RCP_RETURNSVISIBLE, RCP_DISPLAYONLY}) {
        CAPTURE(id);
        SetProperty(control.Window, id, 2);
        CHECK(GetProperty(control.Window, id) == 1);
    }
}

TEST_CASE("an id outside the table sets nothing and reads 0") {
    HostControl control;
    for (const UINT id : {3069U, RCM_GETPROPERTY, 3088U, 0U}) {
        CAPTURE(id);
        SetProperty(control.Window, id, 0);
        CHECK(GetProperty(control.Window, id) == 0);
    }
    CHECK(GetProperty(control.Window, RCP_WORDWRAP) == 1);
}

TEST_CASE("setting the field colour shows the input fields") {
    HostControl control([](RtcCreateBlock& block) { block.InputFieldsVisible = FALSE; });
    REQUIRE(GetProperty(control.Window, RCP_INPUTFIELDSVISIBLE) == 0);
    SetProperty(control.Window, RCP_INPUTFIELDBACKCOLOR, 0xC0C0C0);
    CHECK(GetProperty(control.Window, RCP_INPUTFIELDSVISIBLE) == 1);
}

TEST_CASE("a host colour naming a system colour by a high bit becomes that colour; the first bit in order wins") {
    struct Case {
        u32 HostColor;
        COLORREF Expected;
    };
    const Case kCases[] = {
        {1U << 30, GetSysColor(COLOR_WINDOW)},
        {1U << 25, GetSysColor(COLOR_WINDOWTEXT)},
        {1U << 28, GetSysColor(COLOR_APPWORKSPACE)},
        {1U << 26, GetSysColor(COLOR_BTNFACE)},
        {(1U << 27) | COLOR_HIGHLIGHT, GetSysColor(COLOR_HIGHLIGHT)},
        {(1U << 30) | (1U << 25), GetSysColor(COLOR_WINDOW)},
        {(1U << 25) | (1U << 28), GetSysColor(COLOR_WINDOWTEXT)},
        {(1U << 26) | (1U << 27) | COLOR_HIGHLIGHT, GetSysColor(COLOR_BTNFACE)},
        {0x00123456, 0x00123456},
        {0x81123456, 0x00123456},
    };
    HostControl control;
    for (const Case& row : kCases) {
        CAPTURE(row.HostColor);
        for (const UINT id : {RCP_BACKCOLOR, RCP_INPUTFIELDBACKCOLOR}) {
            SetProperty(control.Window, id, static_cast<LPARAM>(row.HostColor));
            CHECK(static_cast<COLORREF>(GetProperty(control.Window, id)) == row.Expected);
        }
    }
}

TEST_CASE("exported colour setters do not map system colours; creation and 3070 do") {
    constexpr u32 kButtonFace = 1U << 26;
    HostControl control([](RtcCreateBlock& block) {
        block.BackColor = kButtonFace;
        block.InputFieldBackColor = kButtonFace;
    });
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    CHECK(control.Block.BackColor == face);
    CHECK(control.Block.InputFieldBackColor == face);
    CHECK(static_cast<COLORREF>(GetProperty(control.Window, RCP_BACKCOLOR)) == face);
    CHECK(static_cast<COLORREF>(GetProperty(control.Window, RCP_INPUTFIELDBACKCOLOR)) == face);

    control.Call(Export::rtc_attrBackColorSet, static_cast<i32>(kButtonFace));
    CHECK(control.Call(Export::rtc_attrBackColorGet).Number == static_cast<i32>(kButtonFace));
    SetProperty(control.Window, RCP_BACKCOLOR, kButtonFace);
    CHECK(control.Call(Export::rtc_attrBackColorGet).Number == static_cast<i32>(face));
}

TEST_CASE("setting a scroll bar gives the engine its whole style again, keeping the other bar and the panes") {
    constexpr DWORD kBase = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WLS_INPUTNOTIFY | WLS_UNDO;
    struct Case {
        BOOL Vertical, HeaderFooter;
        Export Set;
        i32 Value;
        DWORD Style;
    };
    constexpr Case kCases[] = {
        {TRUE, TRUE, Export::rtc_attrHScrollBarSet, 1, kBase | WS_HSCROLL | WS_VSCROLL | WLS_BROADCAST},
        {TRUE, TRUE, Export::rtc_attrVScrollBarSet, 0, kBase | WLS_BROADCAST},
        {FALSE, FALSE, Export::rtc_attrVScrollBarSet, 1, kBase | WS_VSCROLL},
        {TRUE, FALSE, Export::rtc_attrHScrollBarSet, 0, kBase | WS_VSCROLL},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Style);
        HostControl control([&](RtcCreateBlock& block) {
            block.VScrollBar = row.Vertical;
            block.HeaderFooter = row.HeaderFooter;
        });
        const HWND engine = control.Engine();
        // A border put on from outside does not outlast the next change of a bar.
        SetWindowLongPtrW(engine, GWL_STYLE, GetWindowLongPtrW(engine, GWL_STYLE) | WS_BORDER);
        CHECK(control.Call(row.Set, row.Value).Number == 0);
        CHECK(static_cast<DWORD>(GetWindowLongPtrW(engine, GWL_STYLE)) == row.Style);
        CHECK(control.Call(Export::rtc_attrHeaderFooterGet).Number == row.HeaderFooter);
    }
}
