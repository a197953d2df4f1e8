/*
 * Drives the scrolling functions and their messages on a window whose document has lines of known
 * height, and compares the outcome with worked numbers. In free scrolling TopLine and TopLineSkip
 * move while the caret line stays; otherwise the caret line itself moves, and CaretY tells where
 * it stands in the view. The parent window gathers notification codes, and TakeCodes hands over
 * those that came since it was last called, so leftovers must be taken before a step whose codes
 * matter. Paint counts and pixel snapshots show what the view's fields cannot.
 */
#include <doctest/doctest.h>

#include "core/upcalls.h"
#include "edit/upcalls.h"
#include "include/engine/caret_messages.h"
#include "include/engine/notification_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/view_messages.h"
#include "tests/support/snapshot.h"
#include "tests/view/doc_window.h"
#include "view/scroll_steps.h"
#include "view/scrolling.h"

// With a hundred lines, a line's number equals its share in percent, so another count of lines may
// need other expected values. The flag and TopLine are set directly, because WLM_SETFREESCROLL
// would work out a first line from the caret.
TEST_CASE("The vertical scroll bar shows how far down the caret line, or the first line shown, stands") {
    {
        DocWindow single;
        ViewSyncVScroll(single.Row());
        CHECK(GetScrollPos(single.Window(), SB_VERT) == 0);
    }
    DocWindow window;
    window.AddLines(100, 15);
    window.PutCaret(50);
    ViewSyncVScroll(window.Row());
    CHECK(GetScrollPos(window.Window(), SB_VERT) == 50);
    window.View().OptionFlags.Set(OptionFlag::FreeScroll);
    window.View().TopLine = 25;
    ViewSyncVScroll(window.Row());
    CHECK(GetScrollPos(window.Window(), SB_VERT) == 25);
}

TEST_CASE("A partner of the scroll bars hears the range, and each position that differs from the one it reports") {
    DocWindow window(0);
    window.AddLines(100, 15);
    window.PutCaret(20);
    const auto partner = reinterpret_cast<WPARAM>(window.Parent().Handle());
    LRESULT reported = 0;
    window.Parent().Answer([&](Notification notification) {
        return notification.Code == WLN_VSCROLLQUERY || notification.Code == WLN_HSCROLLQUERY ? reported : 0;
    });
    CHECK(window.Send(WLM_SETVSCROLLNOTIFY, partner) == 0);
    CHECK(window.TakeCodes() == Codes{WLN_VSCROLLRANGE, WLN_VSCROLLQUERY, WLN_VSCROLLPOS});
    CHECK(window.Send(WLM_GETVSCROLLRANGE) == 100);
    CHECK(LOWORD(window.Send(WLM_GETVSCROLLPOS)) == 20);
    reported = 20;
    ViewSyncVScroll(window.Row());
    CHECK(window.TakeCodes() == Codes{WLN_VSCROLLQUERY});

    reported = 0;
    CHECK(window.Send(WLM_SETHSCROLLNOTIFY, partner) == 0);
    CHECK(window.TakeCodes() == Codes{WLN_HSCROLLRANGE, WLN_HSCROLLQUERY});
    CHECK(window.Send(WLM_GETHSCROLLRANGE) == window.View().HScrollRange);
    // An offset beyond what a signed word holds is where the partner says it is.
    window.View().HScrollOffset = 40000;
    // As a signed word 40000 would read as 40000 - 65536 = -25536. If one side of the comparison
    // were cut to 16 bits, the two would seem to differ and a position would be sent.
    reported = 40000;
    ViewSyncHScroll(window.Row());
    CHECK(window.TakeCodes() == Codes{WLN_HSCROLLQUERY});
}

TEST_CASE("In free scrolling a tall line passes in steps of 32 pixels, and a partly hidden first line comes back") {
    DocWindow window;
    window.AddLines(3, 80);
    EngineView& view = window.View();
    window.Send(WLM_SETFREESCROLL, 1);
    REQUIRE(view.OptionFlags.Has(OptionFlag::FreeScroll));
    struct Step {
        int Code;
        int Delta;  // what the contents moved, down positive
        u32 TopLine;
        u16 Skip;
    };
    const Step steps[] = {
        {SB_LINEDOWN, -32, 0, 32}, {SB_LINEDOWN, -32, 0, 64}, {SB_LINEDOWN, -16, 1, 0},
        {SB_LINEUP, 32, 0, 48},    {SB_LINEUP, 32, 0, 16},    {SB_LINEUP, 16, 0, 0},
    };
    // The parent hears of the move before the uncovered strip is painted.
    PumpMessages();
    PaintCounter paints(window.Window());
    // -1 stands for "not heard yet", so a first step without the notification fails the check for
    // 0. Later steps start with the 0 left from before, and there the check of the codes catches a
    // missing notification.
    int paintedWhenHeard = -1;
    // The handler refers to locals that are destroyed before the window is, so it has to be taken
    // off before the test ends.
    window.Parent().Answer([&](Notification notification) {
        if (notification.Code == WLN_AREASCROLLED) paintedWhenHeard = paints.Take();
        return LRESULT{0};
    });
    for (const Step& step : steps) {
        CAPTURE(step.Skip);
        ViewFreeScrollVert(window.Row(), step.Code, 0);
        CHECK(paintedWhenHeard == 0);
        CHECK(paints.Take() == 1);
        CHECK(window.TakeCodes() == Codes{WLN_AREASCROLLED});
        CHECK(view.Notify.ScrollDelta == step.Delta);
        CHECK(view.TopLine == step.TopLine);
        CHECK(view.TopLineSkip == step.Skip);
    }
    // At the document's start with nothing hidden, a line up does nothing.
    ViewFreeScrollVert(window.Row(), SB_LINEUP, 0);
    CHECK(window.TakeCodes().empty());
    CHECK(view.CaretLine == 0);
    window.Parent().Answer(nullptr);
}

TEST_CASE("Free scrolling starts at the line that the caret's height puts at the top, and ends at the caret") {
    DocWindow window;
    window.AddLines(20, 15);
    EngineView& view = window.View();
    struct Case {
        u16 CaretY;
        u32 TopLine;
        u16 Skip;
    };
    for (const Case& test : {Case{45, 7, 0}, Case{50, 6, 10}, Case{0, 10, 0}}) {
        CAPTURE(test.CaretY);
        window.PutCaret(10, 0, test.CaretY);
        window.Send(WLM_SETFREESCROLL, 1);
        CHECK(view.TopLine == test.TopLine);
        // The first line is kept both as a number and as an address, and the two must name the
        // same line.
        CHECK(view.TopLineAddr() == window.Lines[test.TopLine]);
        CHECK(view.TopLineSkip == test.Skip);
        CHECK(view.TopLineTop == -Pos64{test.CaretY});
        window.Send(WLM_SETFREESCROLL, 0);
        CHECK(!view.OptionFlags.Has(OptionFlag::FreeScroll));
        CHECK(view.StateFlags.Has(StateFlag::OwnsCaret) == view.ModeFlags.Has(ModeFlag::Focused));
    }
}

TEST_CASE("In free scrolling a page step makes the line at the other edge the first one shown") {
    DocWindow window;
    window.AddLines(60, 15);
    EngineView& view = window.View();
    window.Send(WLM_SETFREESCROLL, 1);
    const u32 perPage = static_cast<u32>(view.TextRect.bottom / 15);
    ViewFreeScrollVert(window.Row(), SB_PAGEDOWN, 0);
    CHECK(view.TopLine == perPage);
    CHECK(view.TopLineAddr() == window.Lines[perPage]);
    CHECK(view.CaretLine == 0);
    ViewFreeScrollVert(window.Row(), SB_PAGEUP, 0);
    CHECK(view.TopLine == 0);
    ViewFreeScrollVert(window.Row(), SB_THUMBPOSITION, 50);
    CHECK(view.TopLine == 30);
    CHECK(view.TopLineAddr() == window.Lines[30]);
    CHECK(GetScrollPos(window.Window(), SB_VERT) == 50);
}

TEST_CASE("Horizontal steps move the offset and stop at both ends of the range") {
    DocWindow window;
    window.AddLines(3, 15);
    EngineView& view = window.View();
    const i32 width = view.TextRect.right;
    const i32 range = view.HScrollRange;
    // Page right from 0 has to end at one width, not at the end of the range, or the cases could
    // not tell a full step from one that was cut.
    REQUIRE(range > 2 * width);
    struct Case {
        const char* Name;
        i32 Offset;
        int Code;
        int Thumb;
        i32 Expected;
        bool Notified;
    };
    const Case cases[] = {
        {"page right near the end", range - 10, SB_PAGERIGHT, 0, range, true},
        {"page right", 0, SB_PAGERIGHT, 0, width, true},
        {"page left near the start", 10, SB_PAGELEFT, 0, 0, true},
        {"line left at 0", 0, SB_LINELEFT, 0, 0, false},
        {"line right at the end", range, SB_LINERIGHT, 0, range, false},
        {"line right", 0, SB_LINERIGHT, 0, width / 3, true},
        {"line left near the start", 20, SB_LINELEFT, 0, 0, true},
        {"thumb beyond the range", 0, SB_THUMBPOSITION, range + 500, range, true},
    };
    for (const Case& test : cases) {
        INFO(test.Name);
        view.HScrollOffset = test.Offset;
        // The offset was written behind the caret's back, so the caret is placed anew; the codes
        // gathered so far are then dropped, leaving only those of the scroll.
        window.PutCaret(0);
        window.TakeCodes();
        ViewScrollHorz(window.Row(), test.Code, test.Thumb);
        CHECK(view.HScrollOffset == test.Expected);
        CHECK(Contains(window.TakeCodes(), WLN_HSCROLLED) == test.Notified);
        if (test.Notified) CHECK(GetScrollPos(window.Window(), SB_HORZ) == test.Expected);
        // A line step reports the strip it uncovered; the other codes report the visible width.
        if (test.Notified && test.Code != SB_LINELEFT && test.Code != SB_LINERIGHT) {
            CHECK(window.Send(WLM_GETHSCROLLPOS) == MAKELONG(0, width));
            // The delta is how far the contents moved, right positive: a page right from range -
            // 10 is cut at the range and gives -10. It travels as a signed word, hence the cast.
            CHECK(window.Send(WLM_GETHSCROLLDELTA) == static_cast<i16>(test.Offset - test.Expected));
        }
    }
}

TEST_CASE("A horizontal scroll keeps the caret's place on the screen and gives it the column shown there") {
    DocWindow window;
    window.AddLines(3, 15, std::wstring(60, L'm'));
    EngineView& view = window.View();
    window.PutCaret(1, 10);
    const int screenX = view.CaretX;
    // Each line is made of one repeated letter, so four columns have the same width wherever they
    // are measured. Scrolling by that width under a caret that stays put turns column 10 into 14.
    const i32 fourColumns = window.XOf(1, 4) - window.XOf(1, 0);
    SUBCASE("set from outside") {
        CHECK(window.Send(WLM_SETHSCROLLPOS, 0, fourColumns) == 0);
        CHECK(GetScrollPos(window.Window(), SB_HORZ) == fourColumns);
    }
    SUBCASE("by the thumb") {
        ViewScrollHorz(window.Row(), SB_THUMBPOSITION, fourColumns);
    }
    SUBCASE("by the thumb's message, whose position is the high word") {
        CHECK(window.Send(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, fourColumns), 0) == 0);
    }
    CHECK(view.HScrollOffset == fourColumns);
    CHECK(view.CaretColumn == 14);
    CHECK(view.CaretX == screenX);
}

TEST_CASE("Dragging the thumb with the indicator shows the box first, then moves the caret, and repaints once") {
    DocWindow window;
    window.AddLines(100, 15);
    EngineView& view = window.View();
    window.PutCaret(10, 0, 30);
    window.Send(WLM_SETSCROLLTIP, 1);
    PumpMessages();
    PaintCounter paints(window.Window());
    ViewScrollVert(window.Row(), SB_THUMBTRACK, 40);
    CHECK(CaretModeTip().Shown());
    CHECK(view.CaretLine == 10);
    CHECK(!view.StateFlags.Has(StateFlag::OwnsCaret));
    // The same position goes in twice on purpose: the first track message only brings up the box,
    // and the second moves the caret line. The view is not painted until the release.
    ViewScrollVert(window.Row(), SB_THUMBTRACK, 40);
    CHECK(view.CaretLine == 40);
    CHECK(view.CaretLineAddr() == window.Lines[40]);
    CHECK(view.CaretY == 30);
    CHECK(paints.Take() == 0);
    ViewScrollVert(window.Row(), SB_THUMBPOSITION, 60);
    CHECK(!CaretModeTip().Shown());
    CHECK(view.CaretLine == 60);
    CHECK(view.StateFlags.Has(StateFlag::OwnsCaret));
    CHECK(paints.Take() == 1);
    CHECK(GetScrollPos(window.Window(), SB_VERT) == 60);
}

TEST_CASE("The thumb's release near the start raises the caret, since fewer lines lie above it") {
    DocWindow window;
    window.AddLines(100, 15);
    EngineView& view = window.View();
    window.PutCaret(50, 0, 90);
    ViewScrollVert(window.Row(), SB_THUMBPOSITION, 2);
    CHECK(view.CaretLine == 2);
    CHECK(view.CaretY == 30);
    CHECK(!view.StateFlags.Has(StateFlag::Selection));
}

TEST_CASE("A caret that went below the view scrolls the contents up by what it needs") {
    DocWindow window;
    window.AddLines(40, 15);
    EngineView& view = window.View();
    const i32 visible = view.TextRect.bottom;
    struct Case {
        u16 CaretY;
        i32 Delta;
        i32 NewY;
    };
    for (const Case& test : {Case{30, -15, 30}, Case{static_cast<u16>(visible - 10), -20, visible - 15}}) {
        CAPTURE(test.CaretY);
        window.PutCaret(5, 0, test.CaretY);
        CaretSnapshot before{};
        ViewScrollCaretDown(window.Row(), before, 15, 15, false);
        CHECK(window.TakeCodes() == Codes{WLN_AREASCROLLED});
        CHECK(view.Notify.ScrollDelta == test.Delta);
        CHECK(view.CaretY == test.NewY);
    }
    // With a selection and no Shift, the selection ends instead and nothing moves by pixels.
    window.PutCaret(5, 0, 100);
    view.StateFlags.Set(StateFlag::Selection);
    CaretSnapshot before{};
    ViewScrollCaretDown(window.Row(), before, 15, 20, false);
    // The line is 20 high this time and is set flush with the bottom edge.
    CHECK(view.CaretY == visible - 20);
    CHECK(!view.StateFlags.Has(StateFlag::Selection));
    CHECK(!Contains(window.TakeCodes(), WLN_AREASCROLLED));
}

TEST_CASE("The box drawn over the thumb's track gives the window its pixels back when it goes") {
    DocWindow window;
    window.AddLines(100, 15);
    window.PutCaret(10, 0, 30);
    window.Send(WLM_SETSCROLLTIP, 1);
    const Snapshot before(window.Window());
    ViewScrollVert(window.Row(), SB_THUMBTRACK, 20);
    const ScrollBox& tip = CaretModeTip();
    REQUIRE(tip.Shown());
    const RECT box{tip.Left, tip.Top, tip.Left + tip.Width, tip.Top + tip.Height};
    CHECK(box.right == window.View().TextRect.right);
    const Snapshot shown(window.Window());
    // A quarter of the area is enough, because whatever else is drawn in the box covers part of
    // its face.
    CHECK(shown.Count(GetSysColor(COLOR_BTNFACE) & 0xFFFFFF, box) > tip.Width * tip.Height / 4);
    const auto changedIn = [&](const Snapshot& now) {
        int changed = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) changed += now.At(x, y) != before.At(x, y);
        return changed;
    };
    // Further down the box gives back the band it leaves.
    ViewScrollVert(window.Row(), SB_THUMBTRACK, 90);
    // If the two places overlapped, the count below would take the box's own pixels for ones not
    // given back.
    REQUIRE(tip.Top >= box.bottom);
    // The caret line has moved by now, but as nothing is painted during the drag, the earlier
    // picture is still the right one.
    CHECK(changedIn(Snapshot(window.Window())) == 0);
    // The release on the caret's first line leaves the view as it was.
    ViewScrollVert(window.Row(), SB_THUMBPOSITION, 10);
    CHECK(!tip.Shown());
    CHECK(changedIn(Snapshot(window.Window())) == 0);
}

TEST_CASE("A line step of the scroll bar walks the caret until the view has scrolled") {
    DocWindow window;
    window.AddLines(40, 15);
    EngineView& view = window.View();
    const u32 firstCut = static_cast<u32>(view.TextRect.bottom / 15);  // the first line not wholly shown
    window.PutCaret(2, 0, 30);
    ViewScrollVert(window.Row(), SB_LINEDOWN, 0);
    CHECK(view.CaretLine == firstCut);
    CHECK(Contains(window.TakeCodes(), WLN_AREASCROLLED));
    // The flag lasts over a run of line steps and is dropped by SB_ENDSCROLL.
    CHECK(view.PaneFlags.Has(PaneFlag::ScrollKeptX));
    ViewScrollVert(window.Row(), SB_LINEDOWN, 0);
    CHECK(view.CaretLine == firstCut + 1);
    // The caret now stands at the bottom edge, so a further step needs one line and scrolls by its
    // 15 pixels.
    CHECK(view.Notify.ScrollDelta == -15);
    ViewScrollVert(window.Row(), SB_ENDSCROLL, 0);
    CHECK(!view.PaneFlags.Has(PaneFlag::ScrollKeptX));
    // At the document's start a step up finds nothing to do.
    window.PutCaret(0, 0, 0);
    window.TakeCodes();
    ViewScrollVert(window.Row(), SB_LINEUP, 0);
    CHECK(view.CaretLine == 0);
    CHECK(!Contains(window.TakeCodes(), WLN_AREASCROLLED));
}
