// The control's tool windows act on the document: the icon bar's buttons on the selection, the tab bar's markers on
// the caret paragraph's tab stops and indents, and a double click on the ruler opens the paragraph dialog.
#include <doctest/doctest.h>

#include <vector>

#include "base/global_memory.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "include/font_param.h"
#include "include/tab_table.h"
#include "include/tool_messages.h"
#include "tests/host/control/host_control.h"
#include "tests/support/modal_dialog.h"

namespace {

struct ToolControl : HostControl {
    ToolControl()
        : HostControl([](RtcCreateBlock& block) {
              block.ToolBar = TRUE;
              block.TabBar = TRUE;
              block.RulerBar = TRUE;
          }) {
        SendMessageW(Engine(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Dear Ada"));
        SendMessageW(Engine(), WLM_SELECTALL, 0, 0);
        REQUIRE(Bar());
        REQUIRE(Tabs());
    }

    HWND Bar() const { return GetDlgItem(Window, IDC_ICONBAR); }
    HWND Tabs() const { return GetDlgItem(Window, IDC_TABBAR); }
    HWND Ruler() const { return GetDlgItem(Window, IDC_RULER); }

    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Engine(), message, wParam, lParam);
    }

    // Turns a sub-button of one of the bar's groups on or off, as a click on it does.
    void Click(WORD group, int button, bool on = true) const {
        const HWND window = GetDlgItem(Bar(), group);
        REQUIRE(window);
        SendMessageW(window, TBM_SETCHECK, button, on);
        SendMessageW(Bar(), WM_COMMAND, MAKEWPARAM(group, TBN_CLICKED), reinterpret_cast<LPARAM>(window));
    }

    std::vector<TabStop> EngineTabs() const {
        HGLOBAL handle = nullptr;
        Ask(WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&handle));
        const UniqueGlobal block(handle);
        const GlobalView<const ParaTabBlock> tabs(block.Get());
        if (!tabs) return {};
        return {tabs->Stops, tabs->Stops + tabs->Count};
    }

    std::vector<TabStop> EngineTabsOf(TabKind kind) const {
        std::vector<TabStop> found;
        for (const TabStop& stop : EngineTabs()) {
            if (stop.Kind == kind) found.push_back(stop);
        }
        return found;
    }

    TabBarReply Current() const {
        return *reinterpret_cast<const TabBarReply*>(SendMessageW(Tabs(), TAM_GETCURRENT, 0, 0));
    }

    int Dpi() const {
        const HDC dc = GetDC(Tabs());
        const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
        ReleaseDC(Tabs(), dc);
        return dpi;
    }

    // A drag on the tab bar with the right button, which drops where it is let go, without snapping.
    void Drag(POINT from, POINT to) const {
        SendMessageW(Tabs(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(from.x, from.y));
        SendMessageW(Tabs(), WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(to.x, to.y));
        SendMessageW(Tabs(), WM_RBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }
};

}  // namespace

TEST_CASE_FIXTURE(ToolControl, "the icon bar's buttons change the selection and its paragraphs") {
    SetFocus(Bar());
    Click(IDC_BAR_STYLE, 0);
    CHECK(Ask(WLM_GETCHARSTYLE) == 1);
    CHECK(GetFocus() == Engine());

    Click(IDC_BAR_STYLE, 2);
    Click(IDC_BAR_SCRIPT, 1);
    CHECK(Ask(WLM_GETCHARSTYLE) == (1 | 2 | 16));
    Click(IDC_BAR_STYLE, 0, false);
    CHECK(Ask(WLM_GETCHARSTYLE) == (2 | 16));

    // The alignment group's buttons stand left, centre, right, justify.
    Click(IDC_BAR_ALIGNMENT, 1);
    CHECK(Ask(WLM_GETALIGNMENT) == 2);
    Click(IDC_BAR_ALIGNMENT, 2);
    CHECK(Ask(WLM_GETALIGNMENT) == 1);

    Click(IDC_BAR_SPACING, 2);
    CHECK(Ask(WLM_GETSPACING) == 2);

    // A colour of the document's table changes only the colour.
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    SendMessageW(Bar(), IBM_SETCOLOR, 0, kBlue);
    SetFocus(Bar());
    SendMessageW(Window, WM_COMMAND, MAKEWPARAM(IDC_ICONBAR, IBN_COLOR), reinterpret_cast<LPARAM>(Bar()));
    CHECK(Ask(WLM_GETCOLOR, Ask(WLM_GETCOLORINDEX)) == kBlue);
    CHECK(Ask(WLM_GETCHARSTYLE) == (2 | 16));
    CHECK(GetFocus() == Engine());
}

TEST_CASE_FIXTURE(ToolControl, "the marks button shows and hides returns, spaces and tabs together") {
    for (const bool on : {true, false}) {
        CAPTURE(on);
        Click(IDC_BAR_MARKS, 0, on);
        CHECK((Ask(WLM_GETRETURNSVISIBLE) != 0) == on);
        CHECK((Ask(WLM_GETSPACESVISIBLE) != 0) == on);
        CHECK((Ask(WLM_GETTABSVISIBLE) != 0) == on);
    }
}

TEST_CASE_FIXTURE(ToolControl, "the tab kind chosen in the icon bar is the kind of the tab bar's new stops") {
    Click(IDC_BAR_TABKIND, 2);
    CHECK(SendMessageW(Tabs(), TAM_GETTABTYPE, 0, 0) == static_cast<LRESULT>(TabKind::Decimal));

    // An icon-bar code the control does not know changes nothing, and the keyboard still goes back to the text.
    SetFocus(Bar());
    SendMessageW(Window, WM_COMMAND, MAKEWPARAM(IDC_ICONBAR, 77), reinterpret_cast<LPARAM>(Bar()));
    CHECK(GetFocus() == Engine());
}
