/*
 * Drives a button group window of four sub-buttons with mouse, keyboard and TBM_ messages, and
 * checks the states, the value, the reported codes and single pixels. Each test builds its block
 * with FourButtons and gives it to a Group. States then answers a string such as "-x--", one
 * character per button, which makes a whole step comparable at once.
 */
#include <iterator>
#include <utility>

#include "base/drawing.h"
#include "tests/tools/tool_window.h"

namespace {

constexpr SIZE kRowOfFour{86, 26};
constexpr POINT kOutside{-20, 60};

// Cells are 19 wide and start 21 apart, so button 2 is hit at x = 11 + 42 = 53.
POINT Middle(int index) {
    return {11 + 21 * index, 12};
}

Button3BlockOf<4> FourButtons(Flags<ButtonGroupFlag> mode) {
    Button3BlockOf<4> block;
    block.Header = {.Count = 4, .GroupFlags = mode.With(BGF_FIXEDCELLS), .CellWidth = 19, .CellHeight = 19};
    for (Button3ItemDesc& item : block.Items) item.State = ButtonState::Enabled;
    return block;
}

struct Group : ToolWindow {
    explicit Group(Button3BlockOf<4> block, SIZE size = kRowOfFour) : ToolWindow(kButtonGroupClass, 0, size, &block) {}

    std::string States() const {
        std::string states;
        for (int index = 0; index < 4; ++index) states += Send(TBM_GETCHECK, index) ? 'x' : '-';
        return states;
    }

    void Type(UINT key) const {
        Send(WM_KEYDOWN, key);
        Send(WM_KEYUP, key);
    }
};

}  // namespace

TEST_CASE("clicks change the states as the group's mode says, and each is reported") {
    struct Case {
        ButtonGroupFlag Mode;
        const char* AfterTwo;
        const char* AfterRepeat;
        int Value;
    };
    for (const Case& c : {Case{BGF_RADIO, "--x-", "--x-", 2}, Case{BGF_RADIOOFF, "--x-", "----", 2},
                          Case{BGF_TOGGLE, "-xx-", "-x--", 2}, Case{BGF_PUSH, "----", "----", kNoButton},
                          Case{BGF_DEEPBEVEL, "----", "----", 2}}) {
        CAPTURE(c.Mode);
        Group group(FourButtons(c.Mode));
        std::vector<LRESULT> reported;
        // The value is read during the report, as BGF_PUSH has it only then: it gives 1, 2, 2 here
        // but kNoButton after the last click.
        group.OnCode = [&](WORD) { reported.push_back(group.Send(TBM_GETVALUE)); };
        group.Click(Middle(1));
        group.Click(Middle(2));
        CHECK(group.States() == c.AfterTwo);
        group.Click(Middle(2));
        CHECK(group.States() == c.AfterRepeat);
        // The value stays 2 even where the repeated click has turned button 2 off, so it does not
        // tell what is on.
        CHECK(group.Send(TBM_GETVALUE) == c.Value);
        CHECK(reported == std::vector<LRESULT>{1, 2, 2});
        CHECK(group.TakeCodes() == Codes(3, TBN_CLICKED));
    }
}

TEST_CASE("setting a check acts as a click only when the state changes, and tells nobody") {
    struct Case {
        ButtonGroupFlag Mode;
        const char* After[4];  // on 1, on 1 again, on 2, off 2
    };
    for (const Case& c :
         {Case{BGF_RADIO, {"-x--", "-x--", "--x-", "--x-"}}, Case{BGF_RADIOOFF, {"-x--", "-x--", "--x-", "----"}},
          Case{BGF_TOGGLE, {"-x--", "-x--", "-xx-", "-x--"}}}) {
        CAPTURE(c.Mode);
        Group group(FourButtons(c.Mode));
        // Turning 2 off is refused by BGF_RADIO, which keeps its button on; BGF_TOGGLE is left
        // with button 1.
        const std::pair<int, BOOL> checks[] = {{1, TRUE}, {1, TRUE}, {2, TRUE}, {2, FALSE}};
        for (size_t step = 0; step < std::size(checks); ++step) {
            group.Send(TBM_SETCHECK, checks[step].first, checks[step].second);
            CHECK(group.States() == c.After[step]);
        }
        CHECK(group.TakeCodes().empty());
    }
}

TEST_CASE("a press that is dragged off changes nothing, and one that comes back counts") {
    for (const ButtonGroupFlag mode : {BGF_RADIO, BGF_RADIOOFF, BGF_TOGGLE}) {
        CAPTURE(mode);
        Group group(FourButtons(mode));
        group.Drag(Middle(1), kOutside);
        CHECK(group.States() == "----");
        CHECK(group.Send(TBM_GETVALUE) == kNoButton);

        group.Send(TBM_SETCHECK, 0, TRUE);
        // Pressed on one button and released on another: neither of the two may change, whether
        // the pressed one was on (0) or off (3).
        for (const int pressed : {0, 3}) {
            group.Drag(Middle(pressed), Middle(2));
            CHECK(group.States() == "x---");
            CHECK(group.Send(TBM_GETVALUE) == 0);
        }
        group.Mouse(WM_LBUTTONDOWN, Middle(3));
        // Losing the capture ends the press with no button-up message, and must not count as a
        // click.
        ReleaseCapture();
        CHECK(group.States() == "x---");
        CHECK(group.TakeCodes().empty());

        group.Mouse(WM_LBUTTONDOWN, Middle(3));
        group.Mouse(WM_MOUSEMOVE, kOutside);
        group.Mouse(WM_MOUSEMOVE, Middle(3));
        group.Mouse(WM_LBUTTONUP, Middle(3));
        CHECK(group.States() == (mode == BGF_TOGGLE ? "x--x" : "---x"));
        CHECK(group.TakeCodes() == Codes{TBN_CLICKED});
    }
}

TEST_CASE("the keyboard reaches the enabled sub-buttons only") {
    Group group(FourButtons(BGF_TOGGLE));
    group.Click(Middle(0));
    group.Send(TBM_ENABLE, 1, FALSE);
    // Button 1 is disabled, so this click changes nothing, and Tab goes from 0 straight to 2.
    group.Click(Middle(1));
    group.Type(VK_TAB);
    group.Type(VK_SPACE);
    CHECK(group.States() == "x-x-");

    group.Send(TBM_ENABLE, 2, FALSE);
    // With 2 disabled the space bar acts on 0 and turns it off, while 2 stays checked.
    group.Type(VK_SPACE);
    CHECK(group.States() == "--x-");

    group.Send(TBM_SETTEXT, 3, reinterpret_cast<LPARAM>(L"A&b"));
    group.Send(WM_SYSKEYUP, 'A');
    group.Send(WM_SYSKEYUP, 'B');
    CHECK(group.States() == "--xx");
    CHECK(group.TakeCodes() == Codes(4, TBN_CLICKED));
}

TEST_CASE("fixed cells are spread over the window, raised when off and sunken when on") {
    Group row(FourButtons(BGF_TOGGLE));
    row.Send(TBM_SETCHECK, 1, TRUE);
    for (const POINT corner : {POINT{1, 2}, POINT{22, 23}, POINT{85, 23}}) CHECK(row.Pixel(corner) == kBlack);
    // Button 0 is off and has a white left edge and a grey right one; button 1 is on, with a grey
    // left edge and the plain face colour at its right.
    CHECK(row.Pixel({2, 10}) == kWhite);
    CHECK(row.Pixel({21, 10}) == kGrey);
    CHECK(row.Pixel({23, 10}) == kGrey);
    CHECK(row.Pixel({42, 10}) == GetSysColor(COLOR_BTNFACE));

    for (const ButtonGroupFlag layout : {BGF_FIXEDCELLS, BGF_PROPORTIONAL}) {
        Group square(FourButtons({BGF_TOGGLE, layout}), {0, 0});
        MoveWindow(square.Window(), 0, 0, 44, 44, TRUE);
        // In a square window the four stand two by two, so the lower left one is index 2.
        square.Click({10, 33});
        CHECK(square.States() == "--x-");
    }
}

TEST_CASE("a group may be empty, be built anew, and be destroyed by its parent during a click") {
    Button3BlockOf<4> block = FourButtons({BGF_RADIO, BGF_PROPORTIONAL});
    block.Header.Count = 0;
    Group group(block);
    MoveWindow(group.Window(), 0, 0, 50, 20, TRUE);
    group.Click(Middle(0));
    group.Send(TBM_SETCHECK, 0, TRUE);
    CHECK(group.Send(TBM_GETVALUE) == kNoButton);

    block = FourButtons(BGF_PUSH);
    block.Items[3].State = {ButtonState::Enabled, ButtonState::On};
    group.Send(TBM_RECREATE, 0, reinterpret_cast<LPARAM>(&block));
    CHECK(group.Send(TBM_GETVALUE) == 3);

    // The window goes away while its own click is being reported, so the control has to come back
    // from that report without its window.
    group.OnCode = [&](WORD) { DestroyWindow(group.Window()); };
    group.Click(Middle(0));
    CHECK(!IsWindow(group.Window()));
}
