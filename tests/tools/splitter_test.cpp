#include "base/drawing.h"
#include "tests/tools/tool_window.h"

TEST_CASE("a drag of the splitter reports where it ended in the parent, and nothing else reports") {
    ToolWindow splitter(kPaneClass, 0, {200, 5});
    MoveWindow(splitter.Window(), 0, 50, 200, 5, TRUE);
    splitter.Mouse(WM_MOUSEMOVE, {5, 2});
    splitter.Mouse(WM_LBUTTONUP, {5, 2});
    CHECK(splitter.Send(PNM_GETPOS) == 0);
    CHECK(GetCursor() == LoadCursorW(LibraryModule(), L"SPLITV_CURSOR"));

    splitter.Drag({5, 2}, {5, 30});
    CHECK(splitter.Send(PNM_GETPOS) == 80);
    splitter.Drag({5, 2}, {5, -51});
    CHECK(splitter.Send(PNM_GETPOS) == 0xFFFF);

    splitter.Mouse(WM_LBUTTONDOWN, {5, 2});
    ReleaseCapture();
    splitter.Mouse(WM_LBUTTONUP, {5, 2});
    CHECK(splitter.TakeCodes() == Codes(2, PNN_MOVED));
}

TEST_CASE("the splitter is white with a black grip under the scroll bars") {
    const ToolWindow splitter(kPaneClass, 0, {200, 5});
    const int grip = 200 - (GetSystemMetrics(SM_CXVSCROLL) - 1);
    CHECK(splitter.Pixel({grip - 1, 2}) == kWhite);
    CHECK(splitter.Pixel({grip, 2}) == kBlack);
}

TEST_CASE("the library holds the three splitter cursors") {
    for (const wchar_t* name : {L"SPLITH_CURSOR", L"SPLITV_CURSOR", L"SPLITX_CURSOR"}) {
        CHECK(LoadCursorW(LibraryModule(), name));
    }
}

TEST_CASE("the track line of a drag beyond the parent stays one pixel inside it, and goes with the drag") {
    ToolWindow splitter(kPaneClass, 0, {200, 5});
    // In the screen's far corner, away from the windows that other test processes place at its origin, whose
    // painting would change the screen's pixels between the line's two inversions.
    MoveWindow(GetParent(splitter.Window()), GetSystemMetrics(SM_CXSCREEN) - 300, GetSystemMetrics(SM_CYSCREEN) - 200,
               300, 200, TRUE);
    MoveWindow(splitter.Window(), 0, 50, 200, 5, TRUE);
    // Whatever is still to be painted is painted now, so that no late paint changes the pixels read below.
    RedrawWindow(GetParent(splitter.Window()), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT parent{};
    GetWindowRect(GetParent(splitter.Window()), &parent);
    const WindowDC screen = ClientDC(nullptr);
    // A column that the track line crosses.
    const int x = parent.left + 150;
    const auto screenPixel = [&screen, x](int y) { return GetPixel(screen.Get(), x, y); };
    struct Case {
        const char* Name;
        int To;    // in the splitter
        int Line;  // on the screen
    };
    const Case cases[] = {
        {"below the parent", 1000, static_cast<int>(parent.bottom) - 1},
        {"above the parent", -1000, static_cast<int>(parent.top) + 1},
    };
    for (const Case& item : cases) {
        CAPTURE(item.Name);
        const COLORREF before = screenPixel(item.Line);
        splitter.Mouse(WM_LBUTTONDOWN, {5, 2});
        splitter.Mouse(WM_MOUSEMOVE, {5, item.To});
        CHECK(screenPixel(item.Line) != before);
        CHECK(screenPixel(item.Line + (item.To > 0 ? -1 : 1)) != screenPixel(item.Line));
        CHECK(static_cast<i16>(splitter.Send(PNM_GETPOS)) == 50 + item.To);
        splitter.Mouse(WM_LBUTTONUP, {5, item.To});
        CHECK(screenPixel(item.Line) == before);
    }
}
