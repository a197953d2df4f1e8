/*
 * Calls the mouse handlers directly on a document window and checks the caret, selection, capture
 * and notifications they leave. A press puts the caret down, takes the capture and marks the view
 * as dragging, and a release undoes the last two. A move while the button is down runs a message
 * loop inside the handler, so a test posts the moves and the release first and then makes the one
 * call that consumes them. Shift and the button are held by scoped objects, because the handlers
 * ask the keyboard and the system for them.
 */
#include <doctest/doctest.h>

#include "core/document/line_storage.h"
#include "core/engine/selection_mode.h"
#include "core/memory/vmem.h"
#include "core/upcalls.h"
#include "tests/view/doc_window.h"
#include "view/mouse.h"
#include "view/mouse_track.h"

namespace {

// One height for the test lines makes a line's top its index times 15.
constexpr u16 kHeight = 15;

// A click's point in device units: the middle of the character before `column` on line `line`, the caret at line 0
// on top.
POINT PointAt(DocWindow& window, u32 line, u16 column) {
    const int left = window.XOf(line, column);
    const int right = window.XOf(line, static_cast<u16>(column + 1));
    return {left + (right - left) / 4, static_cast<int>(line * kHeight + kHeight / 2)};
}

// Holds Shift down for the keyboard state of this thread, as GetKeyState reads it.
class ShiftHeld {
public:
    // The high bit of a key's byte says that the key is down.
    ShiftHeld() { Set(0x80); }
    ~ShiftHeld() { Set(0); }
    // A copy would let Shift up when it was destroyed, while the first object still counts on it.
    ShiftHeld(const ShiftHeld&) = delete;
    ShiftHeld& operator=(const ShiftHeld&) = delete;

private:
    static void Set(BYTE state) {
        // SetKeyboardState replaces the whole table, so the current one is read first and one byte
        // changed. The other keys keep their state.
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = state;
        SetKeyboardState(keys);
    }
};

// The primary button held down by input, as GetAsyncKeyState sees it, with the messages of that input dropped.
class ButtonHeld {
public:
    ButtonHeld() { Send(MOUSEEVENTF_LEFTDOWN); }
    // Runs also when a failed REQUIRE leaves the test. The input is system-wide, so without this
    // the button would stay down for whatever follows.
    ~ButtonHeld() { Release(); }
    ButtonHeld(const ButtonHeld&) = delete;
    ButtonHeld& operator=(const ButtonHeld&) = delete;

    void Release() {
        // The flag is cleared as it is read, so the button goes up once, whether the test, an
        // answer function or the destructor asks first.
        if (std::exchange(down_, false)) Send(MOUSEEVENTF_LEFTUP);
    }

private:
    static void Send(DWORD flags) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        SendInput(1, &input, sizeof input);
        MSG message;
        // Takes the mouse messages out of this thread's queue, for any of its windows. Otherwise a
        // drag loop would meet them among the moves that a test posts.
        while (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
        }
    }
    bool down_ = true;
};

class MouseDoc : public DocWindow {
public:
    MouseDoc() {
        AddLines(10, kHeight, std::wstring(30, L'm'));
        // Drops the codes told while the window was set up and filled.
        TakeCodes();
    }

    // This is the press alone. The capture and the dragging state last until MouseButtonUp, so a
    // test has to call that unless a drag or a double click has ended them.
    void Click(u32 line, u16 column) {
        const POINT point = PointAt(*this, line, column);
        MouseButtonDown(Row(), point.x, point.y);
    }

    TextPos Caret() { return {View().CaretLine, View().CaretColumn}; }

    // Mouse moves to those points, and a release at the last one unless the drag is to end otherwise; then the drag
    // loop runs from the first.
    void Drag(const std::vector<POINT>& points, bool release) {
        // The messages must be waiting before MouseMove is called, because that call does not
        // return until the drag is over. The list must not be empty, since its first and last
        // points are read.
        for (const POINT& point : points)
            PostMessageW(Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        if (release) PostMessageW(Window(), WM_LBUTTONUP, 0, MAKELPARAM(points.back().x, points.back().y));
        MouseMove(Row(), MK_LBUTTON, points.front().x, points.front().y);
    }
};

}  // namespace

TEST_CASE_FIXTURE(MouseDoc, "A click puts the caret on the character under the pointer and takes the mouse") {
    Click(3, 7);
    CHECK(Caret() == TextPos{3, 7});
    // The click was at y 52, but the caret's y is the top of its line, 45.
    CHECK(View().CaretY == 3 * kHeight);
    CHECK(View().CaretLineAddr() == Lines[3]);
    CHECK(View().CaretX == XOf(3, 7));
    // Dragging and the capture begin with the press, before the pointer has moved at all.
    CHECK(View().OptionFlags.Has(OptionFlag::Dragging));
    CHECK(GetCapture() == Window());
    CHECK(!View().StateFlags.Has(StateFlag::Selection));
    MouseButtonUp(Row());
    CHECK(!View().OptionFlags.Has(OptionFlag::Dragging));
    CHECK(GetCapture() != Window());
    CHECK(Contains(TakeCodes(), WLN_FLUSHED));
    // From there, a click higher up walks back to its line.
    Click(1, 2);
    MouseButtonUp(Row());
    CHECK(Caret() == TextPos{1, 2});
    CHECK(View().CaretY == kHeight);
}

TEST_CASE_FIXTURE(MouseDoc, "Shift and a click extend the selection from the caret, which stays its anchor") {
    Click(2, 5);
    // Ends the first press, so that the next click starts a new one and extends from the caret
    // left at {2, 5}.
    MouseButtonUp(Row());
    {
        const ShiftHeld shift;
        Click(4, 9);
        MouseButtonUp(Row());
    }
    CHECK(View().StateFlags.Has(StateFlag::Selection));
    CHECK(Row().Selection.Anchor() == TextPos{2, 5});
    CHECK(Row().Selection.End() == TextPos{4, 9});
    CHECK(Caret() == TextPos{4, 9});
    // Back where it started, the selection is empty and ends with the button's release.
    {
        const ShiftHeld shift;
        // The anchor is still {2, 5}, so this click makes both ends equal. The mode stays on while
        // the button is down, since a drag could still widen the selection, and the release ends
        // it.
        Click(2, 5);
        CHECK(View().StateFlags.Has(StateFlag::Selection));
        MouseButtonUp(Row());
    }
    CHECK(!View().StateFlags.Has(StateFlag::Selection));
    // A click without Shift ends a selection.
    {
        const ShiftHeld shift;
        // Makes a selection from {2, 5} to {6, 1} for the plain click below to end.
        Click(6, 1);
        MouseButtonUp(Row());
    }
    REQUIRE(View().StateFlags.Has(StateFlag::Selection));
    Click(0, 0);
    // The selection is gone at the press, before the button comes up.
    CHECK(!View().StateFlags.Has(StateFlag::Selection));
    MouseButtonUp(Row());
}

TEST_CASE_FIXTURE(MouseDoc, "A double click tells the parent what lies under the pointer and selects nothing") {
    struct Case {
        RunType Type;
        int Code;
    };
    // The type decides the code. The two given as numbers show a split: 12 is told as a field and
    // 9 like plain text.
    const Case cases[] = {
        {RunType::Text, WLN_TEXTDBLCLK},
        {RunType::Picture, WLN_PICTUREACTIVATE},
        {static_cast<RunType>(12), WLN_FIELDACTIVATE},
        {static_cast<RunType>(9), WLN_TEXTDBLCLK},
    };
    for (const Case& test : cases) {
        CAPTURE(static_cast<int>(test.Type));
        // A double click follows a press, so the view is already dragging and holds the mouse when
        // it arrives. The checks below show that it ends both.
        Click(1, 3);
        TakeCodes();
        // Set after the click, because placing the caret can change the current run type.
        View().CurRunType = test.Type;
        MouseDoubleClick(Row(), 20, 20);
        CHECK(TakeCodes() == Codes{test.Code});
        CHECK(!View().OptionFlags.Has(OptionFlag::Dragging));
        CHECK(GetCapture() != Window());
        CHECK(!View().StateFlags.Has(StateFlag::Selection));
        MouseButtonUp(Row());
        View().CurRunType = RunType::Text;
    }
    // While a field is edited in place a double click tells nobody.
    View().StateFlags.Set(StateFlag::Locked);
    TakeCodes();
    MouseDoubleClick(Row(), 20, 20);
    CHECK(TakeCodes().empty());
    View().StateFlags.Clear(StateFlag::Locked);
}

TEST_CASE_FIXTURE(MouseDoc, "A click does nothing in a read-only view without a caret, or while a field is edited") {
    View().OptionFlags.Set(OptionFlag::ReadOnly);
    Click(3, 3);
    // The caret is still where a new window has it, so the click did not place it.
    CHECK(Caret() == TextPos{0, 0});
    View().OptionFlags.Set(OptionFlag::ReadOnlyCaret);
    Click(3, 3);
    CHECK(Caret() == TextPos{3, 3});
    MouseButtonUp(Row());
    View().StateFlags.Set(StateFlag::Locked);
    // The button is not released afterwards, because the refused click took no capture, as the
    // check below shows.
    Click(5, 3);
    CHECK(Caret() == TextPos{3, 3});
    CHECK(GetCapture() != Window());
    View().StateFlags.Clear(StateFlag::Locked);
}

TEST_CASE_FIXTURE(MouseDoc, "Dragging with the button held selects from the click to the release") {
    // Needed for the move and release codes compared below, which are told with input notification
    // on.
    View().OptionFlags.Set(OptionFlag::InputNotify);
    // Pressed before the click, so that the system reports the button as down for as long as the
    // drag loop asks.
    ButtonHeld button;
    Click(2, 3);
    TakeCodes();
    Drag({PointAt(*this, 3, 1), PointAt(*this, 5, 8)}, true);
    CHECK(View().StateFlags.Has(StateFlag::Selection));
    CHECK(Row().Selection.Anchor() == TextPos{2, 3});
    CHECK(Row().Selection.End() == TextPos{5, 8});
    CHECK(Caret() == TextPos{5, 8});
    CHECK(View().CaretY == 5 * kHeight);
    const Codes codes = TakeCodes();
    // Two posted moves give two codes, and the release that the loop takes from the queue is told
    // as well. Other codes may stand in between.
    CHECK(InOrder(codes, {WLN_MOUSEMOVE, WLN_MOUSEMOVE, WLN_LBUTTONUP}));
    CHECK(!View().OptionFlags.Has(OptionFlag::Dragging));
    CHECK(GetCapture() != Window());
    // Without the button held there is no drag.
    button.Release();
    // This press sets Dragging, but the button is up by now, so the move to (100, 100) must leave
    // the caret at {1, 1}.
    Click(1, 1);
    MouseMove(Row(), 0, 100, 100);
    CHECK(Caret() == TextPos{1, 1});
    MouseButtonUp(Row());
}

TEST_CASE_FIXTURE(MouseDoc, "Dragging above the text scrolls a line per pass until the first line is the caret's") {
    ButtonHeld button;
    Click(2, 3);
    View().CaretY = 0;  // the view starts at the caret line
    const POINT above{10, -5};
    Drag({above, above, above, above, above}, true);
    CHECK(Caret().Line == 0);
    CHECK(View().CaretY == 0);
    CHECK(Row().Selection.Anchor() == TextPos{2, 3});
    // The delta is one line's height, 15, and not the 30 of both lines together.
    CHECK(View().Notify.ScrollDelta == kHeight);
}

TEST_CASE_FIXTURE(MouseDoc, "A drag ends when the window loses the mouse, or the button is up with nothing waiting") {
    ButtonHeld button;
    // The test body runs once for each of the two subcases, with a new window both times. The
    // shared part below follows the answer set here.
    SUBCASE("the capture is taken away") {
        Parent().Answer([](Notification notification) {
            if (notification.Code == WLN_MOUSEMOVE) ReleaseCapture();
            return LRESULT{0};
        });
    }
    SUBCASE("the release went elsewhere") {
        Parent().Answer([&](Notification notification) {
            // Release also removes the button-up message, so the loop cannot see it and has to
            // notice that the button is no longer down.
            if (notification.Code == WLN_MOUSEMOVE) button.Release();
            return LRESULT{0};
        });
    }
    // Without this WLN_MOUSEMOVE would not be told, and neither answer function would run.
    View().OptionFlags.Set(OptionFlag::InputNotify);
    Click(2, 3);
    // No release is posted. The loop has to end for one of the two reasons above, or this call
    // would not return.
    Drag({PointAt(*this, 4, 6)}, false);
    CHECK(!View().OptionFlags.Has(OptionFlag::Dragging));
    CHECK(GetCapture() != Window());
    // One of the functions refers to the local button, which is destroyed before the window, so it
    // is removed while both exist.
    Parent().Answer(nullptr);
}

TEST_CASE_FIXTURE(MouseDoc, "Dragging below the text moves the caret down to the last line") {
    ButtonHeld button;
    Click(6, 2);
    const POINT below{10, View().TextRect.bottom + 5};
    Drag(std::vector<POINT>(12, below), true);
    CHECK(Caret().Line == View().LineCount - 1);
    CHECK(Row().Selection.Anchor() == TextPos{6, 2});
    CHECK(Row().Selection.End() == Caret());
}

TEST_CASE("Dragging beyond the right edge scrolls the view sideways after the caret") {
    DocWindow window;
    // Two hundred wide characters make the line longer than the view, so there is something to
    // scroll to.
    window.AddLines(3, kHeight, std::wstring(200, L'm'));
    EngineView& view = window.View();
    ButtonHeld button;
    MouseButtonDown(window.Row(), 5, 5);
    // The point stays 20 units beyond the edge for the whole drag. The scrolling comes from
    // repeated moves there, not from a pointer going further out.
    const POINT right{view.TextRect.right + 20, 5};
    for (int move = 0; move < 3; ++move)
        PostMessageW(window.Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(right.x, right.y));
    PostMessageW(window.Window(), WM_LBUTTONUP, 0, MAKELPARAM(right.x, right.y));
    MouseMove(window.Row(), MK_LBUTTON, right.x, right.y);
    CHECK(view.HScrollOffset > 0);
    CHECK(GetScrollPos(window.Window(), SB_HORZ) == view.HScrollOffset);
    CHECK(view.CaretColumn > 0);
    // The caret's x has to follow the scrolling: it matches the measured position of its column
    // and does not pass the right edge of the text.
    CHECK(view.CaretX == window.XOf(0, view.CaretColumn));
    CHECK(view.CaretX <= view.TextRect.right);
}

TEST_CASE_FIXTURE(MouseDoc, "In free scrolling a click counts from the first line shown") {
    View().OptionFlags.Set(OptionFlag::FreeScroll);
    View().TopLine = 4;
    // The top line is kept both as an index and as an address, and the two must name the same
    // line.
    View().SetTopLineAddr(Lines[4]);
    Click(1, 3);  // the second line shown
    MouseButtonUp(Row());
    CHECK(Caret() == TextPos{5, 3});
    CHECK(View().CaretY == kHeight);
}

TEST_CASE("A drag onto a picture takes its format while the selection is still empty") {
    DocWindow window;
    // The text is a, the placeholder 4, then b and c.
    window.AddLines(1, kHeight, std::wstring{L'a', L'\x04', L'b', L'c'});
    Engine& row = window.Row();
    const VHandle picture = VMemAlloc(row.Heap, sizeof(ObjectHead));
    REQUIRE(picture != VHandle::None);
    // The view of the record lasts for this statement alone, so nothing is held while the runs are
    // split below.
    VMemView<ObjectHead>(row.Heap, picture)->Width = 20;
    {
        // The placeholder becomes a picture run of its own that owns the record.
        LineRef line = LineAt(row, window.Lines[0]);
        // The first split leaves "a" and the rest, and the second cuts the placeholder from "bc".
        // The type may change once the run holds that one character, or the letters would become
        // part of the picture.
        REQUIRE(RunSplit(row, line.Address(), line->FirstRun(), 1));
        const RunAddr second = RunAt(row, line->FirstRun())->Next;
        REQUIRE(RunSplit(row, line.Address(), second, 1));
        RunRef run = RunAt(row, second);
        run->Type = RunType::Picture;
        run->ObjectHandle = picture;
    }
    // The left quarter of the picture.
    const int onPicture = window.XOf(0, 1) + (window.XOf(0, 2) - window.XOf(0, 1)) / 4;
    // Guards the setup: a picture measured at position 0 would make the placement below
    // meaningless.
    REQUIRE(onPicture >= 1);
    struct Case {
        u16 EndColumn;  // 0: the selection is empty
        RunType Taken;
    };
    // The anchor is at column 0. An end at 0 leaves the selection empty and the picture's type is
    // taken, while an end at 1 has selected the "a" already and the type stays Text.
    for (const Case& test : {Case{0, RunType::Picture}, Case{1, RunType::Text}}) {
        CAPTURE(test.EndColumn);
        window.PutCaret(0);
        // Put back to Text, so that a Picture found below must have been taken in this round.
        row.View.CurRunType = RunType::Text;
        SelectionSetMode(row, true);
        // Overwrites the ends after the mode is switched on, so the case decides them and not the
        // caret.
        row.Selection.AnchorLine = row.Selection.EndLine = 0;
        row.Selection.AnchorColumn = 0;
        row.Selection.EndColumn = test.EndColumn;
        MoveKind kind = MoveKind::Step;
        MousePlaceInLine(row, Extend::Yes, onPicture, kind);
        // The caret lands before the picture in both cases, and just the run type differs.
        CHECK(row.View.CaretColumn == 1);
        CHECK(row.View.CurRunType == test.Taken);
        SelectionSetMode(row, false);
    }
}
