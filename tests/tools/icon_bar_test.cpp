/*
 * Exercises the icon bar as its parent sees it: formats go in by message, clicks and keys go to
 * its child controls, and notification codes come back. The fixture holds a parent window that
 * records notifications and a bar created inside it. Tests set a state, act on a child, then
 * compare the bar's answers with the codes recorded so far. Setting a format by message must stay
 * silent, while a user's choice must be reported.
 */
#include <string>
#include <vector>

#include "base/drawing.h"
#include "base/text.h"
#include "base/user.h"
#include "include/control_ids.h"
#include "include/font_param.h"
#include "include/tool_messages.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"
#include "tests/support/printers.h"
#include "tests/tools/combo_input.h"

namespace {

using Codes = std::vector<int>;

struct Bar {
    Bar() { REQUIRE(Window); }

    // Taking the codes also empties the record, so a later call sees just what happened since this
    // one.
    Codes TakeCodes() {
        Codes codes;
        for (const Notification& notification : Parent.TakeNotifications()) codes.push_back(notification.Code);
        return codes;
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, const void* lParam = nullptr) const {
        return SendMessageW(Window, message, wParam, reinterpret_cast<LPARAM>(lParam));
    }
    HWND Child(int id) const { return GetDlgItem(Window, id); }
    bool IsOn(int group, WPARAM button) const { return SendMessageW(Child(group), TBM_GETCHECK, button, 0); }

    // The position is relative to the group's own client area, not to the bar. Both button
    // messages are needed to make a full click.
    void Click(int group, int x, int y = 12) const {
        const HWND buttons = Child(group);
        SendMessageW(buttons, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(buttons, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    // Typing alone does not make the bar take the text; Return does.
    void Enter(int box, std::wstring_view text) const {
        TypeInto(Child(box), text);
        PressIn(Child(box), VK_RETURN);
    }

    FontParam Font() const {
        FontParam font = {};
        Send(IBM_GETFONT, 0, &font);
        return font;
    }
    std::wstring Face() const { return std::wstring(TextIn(Font().Font.lfFaceName)); }

    // Size is in quarter points. A size of 0 leaves the height, in pixels, to speak for the font.
    void Show(const wchar_t* face, u16 size, int height = 0) const {
        FontParam font = {size, {}, 0};
        font.Font.lfHeight = height;
        CopyTruncated(font.Font.lfFaceName, face);
        Send(IBM_SETFONT, 0, &font);
    }

    // Must stay declared before Window, whose initialiser uses it; members are initialised in the
    // order of their declaration.
    ParentWindow Parent;
    HWND Window = Parent.CreateChild(kIconBarClass, IDC_ICONBAR, {0, 0, 640, 32});
};

}  // namespace

// The first six groups stand 6 pixels apart, as in 198 + 86 + 6 = 290, and the last two just 2
// apart: 539 + 22 + 2 = 563.
TEST_CASE_FIXTURE(Bar, "The icon bar's groups stand in a row") {
    const struct {
        int Id;
        RECT Place;
    } groups[] = {{IDC_BAR_STYLE, RectAt({198, 3}, {86, 26})},   {IDC_BAR_ALIGNMENT, RectAt({290, 3}, {86, 26})},
                  {IDC_BAR_SPACING, RectAt({382, 3}, {80, 24})}, {IDC_BAR_SCRIPT, RectAt({468, 1}, {27, 26})},
                  {IDC_BAR_TABKIND, RectAt({501, 1}, {32, 26})}, {IDC_BAR_MARKS, RectAt({539, 3}, {22, 24})},
                  {IDC_BAR_COLOR, RectAt({563, 3}, {22, 24})}};
    for (const auto& group : groups) {
        CAPTURE(group.Id);
        RECT place = ClientRectOf(Child(group.Id));
        // Two points are mapped because a RECT is read here as its top left and bottom right
        // corners.
        MapWindowPoints(Child(group.Id), Window, reinterpret_cast<POINT*>(&place), 2);
        CHECK(EqualRect(&place, &group.Place));
    }
}

TEST_CASE_FIXTURE(Bar, "The buttons show the formats they are given, silently") {
    // One style word feeds two groups: in 0x14 the bit 0x04 lights style button 1 and 0x10 script
    // button 1. In 0x22 the bit 0x02 lights style button 2 and 0x20 script button 0, so bits and
    // buttons do not run in the same order.
    Send(IBM_SETSTYLE, 0x14);
    CHECK((IsOn(IDC_BAR_STYLE, 1) && !IsOn(IDC_BAR_STYLE, 2) && IsOn(IDC_BAR_SCRIPT, 1)));
    Send(IBM_SETSTYLE, 0x22);
    CHECK((IsOn(IDC_BAR_STYLE, 2) && IsOn(IDC_BAR_SCRIPT, 0) && !IsOn(IDC_BAR_SCRIPT, 1)));
    Send(IBM_SETSTYLE, 0);
    CHECK((!IsOn(IDC_BAR_STYLE, 2) && !IsOn(IDC_BAR_SCRIPT, 0)));
    Send(IBM_SETALIGNMENT, 1);
    Send(IBM_SETALIGNMENT, 9);
    CHECK(IsOn(IDC_BAR_ALIGNMENT, 2));
    // The bar answers with the number it was given, even though 9 is no number of a button in the
    // group.
    CHECK(Send(IBM_GETALIGNMENT) == 9);
    Send(IBM_SETMARKS, 5);
    CHECK(IsOn(IDC_BAR_MARKS, 0));
    CHECK(TakeCodes().empty());
}

TEST_CASE_FIXTURE(Bar, "A click changes a format and is reported") {
    // The rows build on one another, as all clicks go to the same bar. The script click therefore
    // finds 0x01 left by the style click, adds 0x10 and answers 0x11.
    const struct {
        int Group, X, Y, Code;
        UINT Query;
        int Value;
    } clicks[] = {{IDC_BAR_STYLE, 10, 12, IBN_STYLE, IBM_GETSTYLE, 0x01},
                  {IDC_BAR_SCRIPT, 12, 19, IBN_STYLE, IBM_GETSTYLE, 0x11},
                  {IDC_BAR_ALIGNMENT, 32, 12, IBN_ALIGNMENT, IBM_GETALIGNMENT, 2},
                  {IDC_BAR_SPACING, 66, 12, IBN_SPACING, IBM_GETSPACING, 2},
                  {IDC_BAR_TABKIND, 8, 19, IBN_TABKIND, IBM_GETTABKIND, 2},
                  {IDC_BAR_MARKS, 10, 12, IBN_MARKS, IBM_GETMARKS, 1}};
    for (const auto& click : clicks) {
        CAPTURE(click.Group);
        Click(click.Group, click.X, click.Y);
        // Comparing the whole list also shows that a click is reported once and under no second
        // code.
        CHECK(TakeCodes() == Codes{click.Code});
        CHECK(Send(click.Query) == click.Value);
    }
    Send(WM_RBUTTONDBLCLK);
    CHECK(TakeCodes() == Codes{IBN_FONTDIALOG});
}

TEST_CASE_FIXTURE(Bar, "A typed size is taken with Enter if it is below 128 points") {
    Show(L"Tahoma", 40);
    Enter(IDC_BAR_FONTSIZE, WithSeparator(L"10,5"));
    CHECK(Font().Size == 42);
    CHECK(TextOf(Child(IDC_BAR_FONTSIZE)) == WithSeparator(L"10,50"));
    CHECK(TakeCodes() == Codes{IBN_FONTSIZE});
    // 16394 is chosen for its overflow: times 4 it is 65576, which in 16 bits would wrap to 40 and
    // pass for 10 points. The limit is tested on both sides, with 128 refused and 127 taken as 508
    // quarters.
    for (const wchar_t* refused : {L"200", L"128", L"0", L"x", L"16394"}) Enter(IDC_BAR_FONTSIZE, refused);
    CHECK(TakeCodes().empty());
    Enter(IDC_BAR_FONTSIZE, L"127");
    CHECK(Font().Size == 508);
}

TEST_CASE_FIXTURE(Bar, "A font is shown even if it has only a height and its face is not installed") {
    Show(L"No such face", 0, -13);
    CHECK(TextOf(Child(IDC_BAR_FONTSIZE)) == WithSeparator(L"9,75"));
    CHECK(SendMessageW(Child(IDC_BAR_FONTNAME), CB_GETCURSEL, 0, 0) == CB_ERR);
    CHECK(Send(IBM_GETFONTFLAG) == 1);
    Send(IBM_SETSCREENFONTS);
    CHECK(TextOf(Child(IDC_BAR_FONTNAME)) == L"No such face");
}

// The arrow changes the bar's font at once, yet the parent hears nothing until Enter, so it is not
// told of each face passed on the way.
TEST_CASE_FIXTURE(Bar, "Arrow keys step through the faces and Enter reports the choice") {
    Show(L"Tahoma", 40);
    PressIn(Child(IDC_BAR_FONTNAME), VK_UP);
    CHECK(Face() != L"Tahoma");
    CHECK(Face() == TextOf(Child(IDC_BAR_FONTNAME)));
    CHECK(TakeCodes().empty());
    PressIn(Child(IDC_BAR_FONTNAME), VK_RETURN);
    CHECK(TakeCodes() == Codes{IBN_FONTNAME});
}

TEST_CASE_FIXTURE(Bar, "A typed face is taken without a printer, and cut to fit") {
    UsePrinter(kNoPrinter);
    // The bar was created before the printer was changed, so it is told here that the settings are
    // different.
    Send(WM_WININICHANGE, 0, L"Windows");
    Enter(IDC_BAR_FONTNAME, L"Tahoma");
    CHECK(Face() == L"Tahoma");
    Enter(IDC_BAR_FONTNAME, std::wstring(40, L'x'));
    CHECK(Face() == std::wstring(31, L'x'));
    // The box keeps 32 characters, one more than the font can take, since lfFaceName needs its
    // last place for the null.
    CHECK(TextOf(Child(IDC_BAR_FONTNAME)) == std::wstring(32, L'x'));
}

// A bar made in a hidden window cannot drop its list down, while another bar's list is open on top of everything.
TEST_CASE_FIXTURE(Bar, "Each bar's name list answers from that bar's own faces") {
    Show(L"Tahoma", 40);
    SendMessageW(Child(IDC_BAR_FONTNAME), CB_SHOWDROPDOWN, TRUE, 0);
    ParentWindow hidden;
    ShowWindow(hidden.Handle(), SW_HIDE);
    const HWND other = hidden.CreateChild(kIconBarClass, IDC_ICONBAR, {0, 0, 640, 32});
    REQUIRE(other);
    SendMessageW(Child(IDC_BAR_FONTNAME), CB_SHOWDROPDOWN, FALSE, 0);

    // GetComboBoxInfo fails unless cbSize is set first. The list that drops down is a window of
    // its own and not reachable by a control id of the bar.
    const auto listOf = [](HWND bar) {
        COMBOBOXINFO parts = {};
        parts.cbSize = sizeof parts;
        REQUIRE(GetComboBoxInfo(GetDlgItem(bar, IDC_BAR_FONTNAME), &parts));
        return parts.hwndList;
    };
    const HWND mine = listOf(Window);
    const HWND theirs = listOf(other);
    // The property ties a list to its bar's data. Two equal values would mean that one bar's list
    // answers from the other's faces.
    CHECK(GetPropW(mine, kLoParamProperty) != nullptr);
    CHECK(GetPropW(theirs, kLoParamProperty) != nullptr);
    CHECK(GetPropW(mine, kLoParamProperty) != GetPropW(theirs, kLoParamProperty));
    // The list searches the faces exactly, as only the bar's own answer does.
    CHECK(SendMessageW(theirs, LB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>(L"Tahoma")) >= 0);
    CHECK(SendMessageW(theirs, LB_FINDSTRING, 0, reinterpret_cast<LPARAM>(L"Taho")) == LB_ERR);
}

// The handler runs inside the bar's own key handling, so bar and box are gone when control comes
// back to it; nothing of them may be used after the notification.
TEST_CASE_FIXTURE(Bar, "The parent may destroy the icon bar while it is notified") {
    Parent.Answer([this](Notification) { return DestroyWindow(Window); });
    PressIn(Child(IDC_BAR_FONTNAME), VK_TAB);
    CHECK(!IsWindow(Window));
}
