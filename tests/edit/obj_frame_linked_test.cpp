/*
 * Checks the frame around a picture, object or field at the caret: where it lies, what a point on
 * it hits, when it is shown and how it is painted. The geometry cases need only a bare EngineView
 * or a canvas; the others use a FramedLine, with the object at column 1 between "a" and "b". They
 * set the caret column and CurRunType together before ObjFrameShow or CaretUpdate, because those
 * two decide whether there is something to frame. Showing a frame changes the cursor of the window
 * class, so cases that exchange that cursor put it back at the end.
 */
#include <algorithm>

#include "base/drawing.h"
#include "core/engine/view_stack.h"
#include "core/fields/field_data.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/field_insert.h"
#include "include/engine/option_messages.h"
#include "include/engine/view_messages.h"
#include "tests/edit/obj_frame_fixture.h"

namespace {

// A frame of 60 by 60 pixels; the middle handles stand at 37 and 47.
EngineView FramedView(i16 widthOnly = 0) {
    EngineView view;
    view.TextRect = {0, 0, 400, 300};
    view.FrameRect = {10, 20, 70, 80};
    // Nonzero for a field's frame, which can be dragged only by the middle of its right edge.
    view.FrameWidthOnly = widthOnly;
    return view;
}

// Offset is compared for handles alone, so the rows for points inside or outside leave it at zero.
struct HitCase {
    POINT At;
    FrameHit Hit;
    POINT Offset;
};

void CheckHits(const EngineView& view, std::span<const HitCase> cases) {
    for (const HitCase& test : cases) {
        CAPTURE(test.At.x);
        CAPTURE(test.At.y);
        // No expected offset has this value, so a handle for which the offset is not written fails
        // the check.
        POINT offset{-99, -99};
        CHECK(ObjFrameHitTest(view, test.At.x, test.At.y, offset) == test.Hit);
        if (IsFrameHandle(test.Hit)) {
            CHECK(offset.x == test.Offset.x);
            CHECK(offset.y == test.Offset.y);
        }
        // Both functions have to agree on every point: whatever is hit in some way also counts as
        // in the frame.
        CHECK(ObjFramePtIn(view, test.At.x, test.At.y) == (test.Hit != FrameHit::Outside));
    }
}

// The caret leaves the picture first: a paint while it stands on one would show the frame again.
void HideFrame(Engine& row) {
    row.View.CurRunType = RunType::Text;
    ObjFrameSetCursor(row.Window, row.View, true);
}

// The cursor belongs to the window class, so a change applies to other windows of the class too
// and outlasts this one.
HCURSOR ClassCursor(HWND window) {
    return reinterpret_cast<HCURSOR>(GetClassLongPtrW(window, GCLP_HCURSOR));
}

}  // namespace

TEST_CASE("each handle answers its code and the offset from the point to the edge it drags") {
    // An offset is the edge less the point: 10 - 12 = -2 at the left, 70 - 66 = 4 at the right. A
    // middle handle drags one edge, so its other offset is 0. The right edge is exclusive, which
    // puts x = 70 outside.
    const HitCase cases[] = {
        {{12, 50}, FrameHit::MiddleLeft, {-2, 0}}, {{11, 21}, FrameHit::TopLeft, {-1, -1}},
        {{40, 22}, FrameHit::TopCentre, {0, -2}},  {{66, 23}, FrameHit::TopRight, {4, -3}},
        {{68, 50}, FrameHit::MiddleRight, {2, 0}}, {{40, 50}, FrameHit::Centre, {0, 0}},
        {{12, 78}, FrameHit::BottomLeft, {-2, 2}}, {{40, 76}, FrameHit::BottomCentre, {0, 4}},
        {{69, 79}, FrameHit::BottomRight, {1, 1}}, {{30, 35}, FrameHit::Inside, {}},
        {{5, 5}, FrameHit::Outside, {}},           {{70, 50}, FrameHit::Outside, {}},
    };
    CheckHits(FramedView(), cases);
}

TEST_CASE("a field's frame is dragged by the middle of its right edge alone, and inside it elsewhere") {
    // The point (68, 50) hits the same handle as on a picture, but here its offset has a y of 3
    // instead of 0. The corners and the other middles count only as inside.
    const HitCase cases[] = {
        {{68, 50}, FrameHit::MiddleRight, {2, 3}}, {{12, 50}, FrameHit::Inside, {}}, {{11, 21}, FrameHit::Inside, {}},
        {{40, 50}, FrameHit::Inside, {}},          {{69, 79}, FrameHit::Inside, {}}, {{71, 50}, FrameHit::Outside, {}},
    };
    CheckHits(FramedView(1), cases);
}

TEST_CASE("a frame that lies wholly outside the view is neither hit nor drawn") {
    EngineView view = FramedView();
    // Moves the frame to y 320 to 380, below the view's bottom at 300. The point tested next would
    // hit the top centre handle if the view's edge were not considered.
    OffsetRect(&view.FrameRect, 0, 300);
    POINT offset{};
    CHECK(ObjFrameHitTest(view, 40, 322, offset) == FrameHit::Outside);
    CHECK_FALSE(ObjFramePtIn(view, 40, 322));
    // Higher than the view, so that a frame drawn by mistake would land on the canvas. The two
    // pixels read lie in the top left corner and in the top centre handle.
    DibCanvas canvas(100, 400);
    FillSolid(canvas.Dc(), {0, 0, 100, 400}, kWhite);
    ObjFrameDraw(canvas.Dc(), view);
    ObjFrameInvert(canvas.Dc(), view);
    CHECK(canvas.At(10, 320) == kWhite);
    CHECK(canvas.At(40, 320) == kWhite);
}

TEST_CASE("the frame stands on the picture's cell, lower by what the line's ascent has over the picture's") {
    FramedLine line;
    const int ascent = line.LineAscent();
    // With a line ascent of just 10 the frame would start at the caret's y, and the case could not
    // show the shift. At 14, for example, it starts 4 pixels lower.
    REQUIRE(ascent > 10);
    line.With([&](Engine& row) {
        REQUIRE(ObjFrameCompute(row));
        const RECT& frame = row.View.FrameRect;
        CHECK(frame.left == row.View.CaretX);
        CHECK(frame.top == row.View.CaretY + ascent - 10);
        CHECK(WidthOf(frame) == kFramedWidth);
        CHECK(HeightOf(frame) == 30);
        // Columns 0 and 2 stand before "a" and "b", which are text, so there is nothing to frame.
        row.View.CaretColumn = 0;
        CHECK_FALSE(ObjFrameCompute(row));
        row.View.CaretColumn = 2;
        CHECK_FALSE(ObjFrameCompute(row));
    });
}

TEST_CASE("a fixed-width field's frame is as wide as the field on the screen and as high as its line") {
    FramedLine line;
    line.With([&](Engine& row) {
        // Column 3 is behind "b", so the field is added at the end of the line and the picture
        // stays where it was.
        row.View.CaretColumn = 3;
        const FieldRequest request{.Id = 12, .Name = L"Name", .Flags = static_cast<u16>(FieldFlag::FixedWidth)};
        REQUIRE(FieldCreate(row, request, AnnounceField::No));
        // Set again after the insertion, so that the caret stands in front of the field whatever
        // the insertion did to it.
        row.View.CaretColumn = 3;
        // The same number as the request's Id: a field's runs carry its id as their type.
        row.View.CurRunType = static_cast<RunType>(12);
        REQUIRE(ObjFrameShow(row));
        const LineRef caretLine = CaretLineOf(row);
        CHECK(row.View.FrameWidthOnly == 1);
        CHECK(HeightOf(row.View.FrameRect) == caretLine->Height());
        CHECK(WidthOf(row.View.FrameRect) > 0);
        HideFrame(row);
    });
}

TEST_CASE("showing a frame puts the arrow in place of the class cursor, and hiding it puts that cursor back") {
    FramedLine line;
    const HWND window = line.Window().Window();
    // The fixture leaves the caret on the picture, so a frame may already be up with the arrow in
    // the class. It is hidden first, so that the cursor remembered here is the class's own.
    line.With(HideFrame);
    const HCURSOR before = ClassCursor(window);
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    // A cursor other than the arrow, so that the one put back can be told from the one shown with
    // the frame.
    SetClassLongPtrW(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cross));
    line.With([&](Engine& row) {
        row.View.CurRunType = RunType::Picture;
        REQUIRE(ObjFrameShow(row));
        // The second call finds the arrow in the class already. If it remembered that as the
        // cursor to put back, the check for the cross after hiding would fail.
        REQUIRE(ObjFrameShow(row));
        CHECK(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        CHECK(row.View.FrameWidthOnly == 0);
        CHECK(ClassCursor(window) == LoadCursorW(nullptr, IDC_ARROW));
        HideFrame(row);
        CHECK_FALSE(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        CHECK(ClassCursor(window) == cross);
    });
    // The class outlives this window, so later cases would otherwise start with the cross.
    SetClassLongPtrW(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(before));
}

TEST_CASE("the caret landing on a picture shows its frame in place of the caret, and leaving it takes the frame away") {
    FramedLine line;
    line.With([](Engine& row) {
        // Starts without a frame, so that the one checked next must come from CaretUpdate.
        HideFrame(row);
        row.View.CurRunType = RunType::Picture;
        CaretUpdate(row);
        CHECK(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        row.View.CaretColumn = 2;
        row.View.CurRunType = RunType::Text;
        CaretUpdate(row);
        CHECK_FALSE(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        // A repaint takes away a frame that no picture or object at the caret holds any more.
        row.View.CaretColumn = 1;
        row.View.CurRunType = RunType::Picture;
        REQUIRE(ObjFrameShow(row));
        row.View.CaretColumn = 2;
        row.View.CurRunType = RunType::Text;
        // The caret has left the picture without a CaretUpdate, so the frame is still marked as
        // shown. The invalidation notices that and hides it, and the replaced cursor goes with it.
        ViewInvalidateRect(row, row.View.TextRect, Erase::No);
        CHECK_FALSE(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        CHECK_FALSE(row.View.StateFlags.Has(StateFlag::CursorReplaced));
    });
}

TEST_CASE("a shown frame is drawn in black around the picture with its nine handles, and painting keeps it") {
    FramedLine line;
    RECT frame{};
    line.With([&](Engine& row) {
        REQUIRE(ObjFrameShow(row));
        frame = row.View.FrameRect;
    });
    const Snapshot pixels = line.Window().FullRepaint();
    // The middle handles are centred along their edges; these are their left and top pixels, as
    // the frame's own corner is for the first handle.
    const int middleX = frame.left + (WidthOf(frame) - kFrameHandle) / 2;
    const int middleY = frame.top + (HeightOf(frame) - kFrameHandle) / 2;
    for (const int x : {static_cast<int>(frame.left), middleX, static_cast<int>(frame.right) - kFrameHandle}) {
        for (const int y : {static_cast<int>(frame.top), middleY, static_cast<int>(frame.bottom) - kFrameHandle}) {
            CAPTURE(x);
            CAPTURE(y);
            // The count equals the area, so each of the three by three squares is filled
            // completely, the centre one included.
            CHECK(pixels.Count(kBlack, RectAt({x, y}, {kFrameHandle, kFrameHandle})) == kFrameHandle * kFrameHandle);
        }
    }
    // The outline runs along the cell's edges between the handles; inside it the picture shows.
    CHECK(pixels.At(frame.left + kFrameHandle + 1, frame.top) == kBlack);
    // The right edge is exclusive, so the outline's last column is one pixel before it.
    CHECK(pixels.At(frame.right - 1, middleY - 2) == kBlack);
    CHECK(pixels.At(frame.left + kFrameHandle + 1, frame.top + kFrameHandle + 1) ==
          GradedColor(kFrameHandle + 1, kFrameHandle + 1));
    // A frame left behind where its picture no longer stands is drawn where the picture is.
    line.With([&](Engine& row) { OffsetRect(&row.View.FrameRect, 100, 0); });
    const Snapshot moved = line.Window().FullRepaint();
    CHECK(moved.At(frame.left, frame.top) == kBlack);
    CHECK(moved.At(frame.left + 100, frame.top) == kWhite);
    line.With(HideFrame);
    CHECK(line.Window().FullRepaint().At(frame.left, frame.top) == GradedColor(0, 0));
}

TEST_CASE("the preview's frame lies on the page's text area, dotted, with handles of the size it is given") {
    const DeviceScale scale{.ResolutionX = 100, .ResolutionY = 200, .FactorX = 1000, .FactorY = 1000};
    const PreviewPage page{.Width = 8500,
                           .Height = 11000,
                           .LeftMargin = 1000,
                           .TopMargin = 500,
                           .RightMargin = 1500,
                           .BottomMargin = 2000};
    PreviewFrame frame = ObjFrameTrackBegin(page, 1000, scale, 10);
    // The text area is the page less its margins: 1000 and 500 at the left and top, 8500 - 1500 =
    // 7000 at the right and 11000 - 2000 = 9000 at the bottom.
    CHECK(frame.Rect.left == UnitsToDevX(1000, scale, 1000));
    CHECK(frame.Rect.top == UnitsToDevY(1000, scale, 500));
    CHECK(frame.Rect.right == UnitsToDevX(1000, scale, 7000));
    CHECK(frame.Rect.bottom == UnitsToDevY(1000, scale, 9000));
    CHECK_FALSE(frame.Shown);
    // A square of 100 pixels replaces the page's area to make the hits easy to follow. With
    // handles of 10, the left one covers x 10 to 19, so x = 19 is its last pixel and lies 10 - 19
    // = -9 from the edge.
    frame.Rect = {10, 10, 110, 110};
    POINT offset{};
    CHECK(ObjFrameTrackHit(frame, {19, 55}, offset) == FrameHit::MiddleLeft);
    CHECK(offset.x == -9);
    CHECK(ObjFrameTrackHit(frame, {105, 105}, offset) == FrameHit::BottomRight);
    CHECK(ObjFrameTrackHit(frame, {30, 30}, offset) == FrameHit::Inside);
    CHECK(ObjFrameTrackHit(frame, {111, 30}, offset) == FrameHit::Outside);
    DibCanvas canvas(120, 120);
    FillSolid(canvas.Dc(), {0, 0, 120, 120}, kWhite);
    ObjFrameRubberBand(canvas.Dc(), frame);
    // The centre handle starts at 10 + (100 - 10) / 2 = 55 in both directions, so this is its
    // first pixel.
    CHECK(canvas.At(55, 55) == RGB(64, 64, 64));
    // One point on the dotted top edge, then one inside the frame, which must stay unpainted.
    CHECK(canvas.At(30, 10) != kWhite);
    CHECK(canvas.At(30, 30) == kWhite);
    const EngineWindow window;
    ObjFrameTrack(window.Window(), frame);
    // ObjFrameTrackBegin leaves the frame marked as not shown; tracking it in a window is what
    // sets the mark.
    CHECK(frame.Shown);
}

TEST_CASE("a view put back from the view stack has the frame it had when it was kept") {
    FramedLine line;
    line.With([](Engine& row) {
        REQUIRE(ObjFrameShow(row));
        const RECT kept = row.View.FrameRect;
        ViewStackPush(row);
        HideFrame(row);
        // Cleared after hiding, so that the rectangle and the flag checked below can come only
        // from the kept view.
        row.View.FrameRect = {};
        ViewStackPop(row);
        CHECK(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        CHECK(EqualRect(&row.View.FrameRect, &kept));
        HideFrame(row);
    });
}

TEST_CASE("a caret that goes from one picture to the next takes the shown frame along") {
    FramedLine line;
    RECT first{};
    RECT second{};
    line.With([&](Engine& row) {
        // Puts a second picture right behind the first, which makes the line "a", two pictures and
        // "b". It is 12 pixels high against 30, so the height alone tells which one is framed.
        row.View.CaretColumn = 2;
        const std::string bytes = GradedDib(kFramedWidth, 12);
        REQUIRE(PictInsertPackedDib(row, GlobalCopyOf(std::span<const char>(bytes)), {}));
        row.View.CaretColumn = 1;
        row.View.CurRunType = RunType::Picture;
        // A frame's left edge is the caret's x, and this case moves the caret by hand, so the x
        // has to be worked out for the new column before the update.
        row.View.CaretX = LineCharToX(row, CaretLineOf(row), 1);
        CaretUpdate(row);
        REQUIRE(row.View.ModeFlags.Has(ModeFlag::FrameShown));
        first = row.View.FrameRect;
        row.View.CaretColumn = 2;
        row.View.CurRunType = RunType::Picture;
        row.View.CaretX = LineCharToX(row, CaretLineOf(row), 2);
        CaretUpdate(row);
        // The pictures touch, so the second frame begins where the first one ended.
        CHECK(row.View.FrameRect.left == first.right);
        CHECK(HeightOf(row.View.FrameRect) == 12);
        second = row.View.FrameRect;
    });
    const Snapshot pixels = line.Window().Pixels();
    CHECK(pixels.At(second.left, second.bottom - 1) == kBlack);
    // This corner was under a black handle while the first picture was framed. Any other colour
    // shows that the old frame was taken off the screen.
    CHECK(pixels.At(first.left, first.bottom - 1) != kBlack);
    line.With(HideFrame);
}

TEST_CASE("a shown frame goes when the view turns read-only, and follows a sideways scroll") {
    FramedLine line;
    const HWND window = line.Window().Window();
    const HCURSOR before = ClassCursor(window);
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    // The order matters: hiding may put a remembered cursor back into the class and would
    // overwrite a cross set earlier. Set after it, the cross is what showing the frame remembers.
    const auto show = [&] {
        line.With([&](Engine& row) {
            HideFrame(row);
            SetClassLongPtrW(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cross));
            row.View.CurRunType = RunType::Picture;
            REQUIRE(ObjFrameShow(row));
        });
    };
    const auto checkHidden = [&] {
        line.With([&](Engine& row) { CHECK_FALSE(row.View.ModeFlags.Has(ModeFlag::FrameShown)); });
        CHECK(ClassCursor(window) == cross);
    };
    // doctest runs the case from its start for each SUBCASE, so the setup above and the cursor put
    // back at the end belong to both.
    SUBCASE("read-only") {
        show();
        line.Window().Send(WLM_SETREADONLY, 1);
        checkHidden();
        // Read-only mode also turns the current run type back to text, so a later paint finds no
        // object to frame.
        line.With([](Engine& row) { CHECK(row.View.CurRunType == RunType::Text); });
    }
    SUBCASE("sideways, in a DC that the caller holds") {
        show();
        // Must outlive its use by the engine: the message with 0 at the end of this block
        // withdraws it before the DC is released.
        const WindowDC held = ClientDC(window);
        line.Window().Send(WLM_SETPAINTDC, reinterpret_cast<WPARAM>(held.Get()));
        line.With([](Engine& row) {
            const RECT frame = row.View.FrameRect;
            // One step sideways is a third of the view's width and at least 1 pixel: a view 300
            // wide scrolls by 100. The frame must move left by just that much, with its top and
            // width unchanged.
            const int step = std::max<int>(WidthOf(row.View.TextRect) / 3, 1);
            ViewScrollBy(row, nullptr, 0, ScrollMove::ContentsLeft, 1, 0);
            CHECK(row.View.ModeFlags.Has(ModeFlag::FrameShown));
            CHECK(row.View.FrameRect.left == frame.left - step);
            CHECK(row.View.FrameRect.top == frame.top);
            CHECK(WidthOf(row.View.FrameRect) == WidthOf(frame));
        });
        line.Window().Send(WLM_SETPAINTDC, 0);
    }
    SetClassLongPtrW(window, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(before));
}
