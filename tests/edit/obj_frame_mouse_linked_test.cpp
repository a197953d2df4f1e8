/*
 * Checks how the mouse acts on the frame around a picture: first the arithmetic of a drag by
 * itself, then real button, move and cursor messages sent to a window. ShownFrame updates the
 * caret and copies out the frame rectangle, from which the tests work out their client points.
 * What the messages did is read back from the view's flags, the object's cell and the notification
 * codes.
 */
#include "base/drawing.h"
#include "base/module.h"
#include "core/upcalls.h"
#include "resources/engine_ids.h"
#include "tests/edit/obj_frame_fixture.h"
#include "view/mouse_frame.h"

namespace {

// The caret on the picture shows its frame.
RECT ShownFrame(FramedLine& line) {
    RECT frame{};
    line.With([&](Engine& row) {
        CaretUpdate(row);
        REQUIRE(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        frame = row.View.FrameRect;
    });
    return frame;
}

LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

// The move goes first because WM_SETCURSOR carries no coordinates, just the window, the hit test
// and the message that caused it. The answer is read from the window class, not from GetCursor.
HCURSOR CursorOver(FramedLine& line, int x, int y) {
    const HWND window = line.Window().Window();
    line.Window().Send(WM_MOUSEMOVE, 0, At(x, y));
    line.Window().Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return reinterpret_cast<HCURSOR>(GetClassLongPtrW(window, GCLP_HCURSOR));
}

}  // namespace

TEST_CASE("a handle drags its edges but never closer to the others than a handle is wide; the centre moves it all") {
    const RECT frame{10, 20, 70, 80};
    struct Case {
        FrameHit Hit;
        POINT To;
        RECT Expected;
    };
    // A dragged edge stops 6 pixels short of the opposite one: the top pulled to 200 ends at 80 -
    // 6 = 74, the right edge pulled to 0 at 10 + 6 = 16. A side handle ignores the other
    // coordinate, and Inside changes nothing.
    const Case cases[] = {
        {FrameHit::TopCentre, {40, 30}, {10, 30, 70, 80}},  {FrameHit::TopCentre, {40, 200}, {10, 74, 70, 80}},
        {FrameHit::MiddleRight, {0, 50}, {10, 20, 16, 80}}, {FrameHit::BottomCentre, {0, 0}, {10, 20, 70, 26}},
        {FrameHit::MiddleLeft, {90, 50}, {64, 20, 70, 80}}, {FrameHit::TopRight, {90, 5}, {10, 5, 90, 80}},
        {FrameHit::BottomRight, {0, 0}, {10, 20, 16, 26}},  {FrameHit::BottomLeft, {5, 90}, {5, 20, 70, 90}},
        {FrameHit::TopLeft, {200, 200}, {64, 74, 70, 80}},  {FrameHit::Inside, {0, 0}, frame},
    };
    for (const Case& test : cases) {
        CAPTURE(static_cast<int>(test.Hit));
        const RECT dragged = FrameDragged(frame, test.Hit, test.To, {});
        CHECK(EqualRect(&dragged, &test.Expected));
    }
    // The centre goes by the shift in the last argument, not by the point: -3 and 9 turn the
    // corner 10, 20 into 7, 29 and keep the size.
    const RECT moved = FrameDragged(frame, FrameHit::Centre, {0, 0}, {-3, 9});
    const RECT expected{7, 29, 67, 89};
    CHECK(EqualRect(&moved, &expected));
}

TEST_CASE("dragging the top handle of a picture down takes its ascent and then its descent, and reports it") {
    FramedLine line;
    const RECT frame = ShownFrame(line);
    const int x = frame.left + WidthOf(frame) / 2;
    line.Window().Send(WM_LBUTTONDOWN, MK_LBUTTON, At(x, frame.top + 1));
    line.With([](Engine& row) { CHECK(row.View.FrameHitCode == static_cast<u16>(FrameHit::TopCentre)); });
    line.Window().Send(WM_MOUSEMOVE, MK_LBUTTON, At(x, frame.top + 9));
    line.Window().Send(WM_MOUSEMOVE, MK_LBUTTON, At(x, frame.top + 16));
    // The codes of the press and the moves are taken out here, so the resize report found below
    // belongs to the release.
    line.TakeCodes();
    line.Window().Send(WM_LBUTTONUP, 0, At(x, frame.top + 16));
    CHECK(Contains(line.TakeCodes(), WLN_OBJECTRESIZED));
    const ObjectCell cell = line.Cell();
    CHECK(cell.Ascent == 0);
    CHECK(cell.Descent == 15);
    const RECT after = ShownFrame(line);
    CHECK(HeightOf(after) == 15);
    CHECK(GetCapture() == nullptr);
}

TEST_CASE("over a shown frame each handle shows the cursor of its direction, and elsewhere the arrow") {
    FramedLine line;
    const RECT frame = ShownFrame(line);
    // LoadCursorW returns the existing handle for a resource already loaded, so comparing handles
    // is enough to tell the cursors apart.
    const auto cursor = [](WORD id) { return LoadCursorW(ThisModule(), MAKEINTRESOURCEW(id)); };
    // The right and bottom of a RECT lie just outside it, hence the step of one pixel back onto
    // the handle.
    CHECK(CursorOver(line, frame.right - 1, frame.bottom - 1) == cursor(IDR_SIZE_NWSE_CURSOR));
    CHECK(CursorOver(line, frame.left + 1, frame.bottom - 1) == cursor(IDR_SIZE_NESW_CURSOR));
    CHECK(CursorOver(line, frame.left + 1, frame.top + HeightOf(frame) / 2) == cursor(IDR_SIZE_WE_CURSOR));
    CHECK(CursorOver(line, frame.left + WidthOf(frame) / 2, frame.top + HeightOf(frame) / 2) ==
          cursor(IDR_MOVE_CURSOR));
    CHECK(CursorOver(line, 300, 200) == LoadCursorW(nullptr, IDC_ARROW));
}

TEST_CASE("a click away from the frame takes it down and puts the caret where it points") {
    FramedLine line;
    const RECT frame = ShownFrame(line);
    const LPARAM point = At(frame.right + 30, frame.top + 1);
    // Cleared before the click, so that the last check tells whether the click itself marked the
    // document.
    line.With([](Engine& row) { row.View.StateFlags.Clear(StateFlag::Modified); });
    line.Window().Send(WM_LBUTTONDOWN, MK_LBUTTON, point);
    line.Window().Send(WM_LBUTTONUP, 0, point);
    line.With([](Engine& row) {
        CHECK_FALSE(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        CHECK(row.View.CaretColumn > 1);
        CHECK_FALSE(row.View.StateFlags.Has(StateFlag::Modified));
    });
}
