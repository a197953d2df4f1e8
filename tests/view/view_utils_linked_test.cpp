/*
 * Tests the view's helper functions by calling them directly, along with some messages about the
 * view. Cases that need only data work on a DocumentFixture or a bare EngineView, while those that
 * need a caret or a status window hold a window's instance and build an Engine on it. An Engine
 * works on the view it is given and not on a copy, so the effect of a call can be read from that
 * view afterwards. Drawing is checked by single pixels of a memory bitmap.
 */
#include <string>

#include "base/gdi.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/format/color_table.h"
#include "core/upcalls.h"
#include "tests/support/document_fixture.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "view/caret.h"
#include "view/document_text.h"
#include "view/view_drawing.h"

TEST_CASE("plain text counts CR LF for each break and a form feed for each page break, less the end") {
    DocumentFixture document;
    const LineAddr first = document.AddLine(L"abc", {{RunType::Text, 3}});
    const LineAddr second = document.AddLine(L"de", {{RunType::Text, 2}});
    LineAt(document.engine, first)->Set({LineFlag::ParagraphEnd, LineFlag::ManualPageBreak});
    LineAt(document.engine, second)->Set(LineFlag::Wrapped);
    CHECK(DocGetTextLength(document.engine) == 3 + 2 + 1 + 2 + 2 + 1);

    document.View.CaretLine = 1;
    document.View.SetCaretLineAddr(second);
    CHECK(LineLengthAt(document.engine, 0) == 3);
    CHECK(LineLengthAt(document.engine, 1) == 2);
    CHECK(LineLengthAt(document.engine, 2) == 0);
}

TEST_CASE("a caret outside the visible width scrolls the view until it stands inside") {
    // Offset and CaretX have the same sum before and after: 0 + 450 becomes 250 + 200, and 100 -
    // 50 becomes 0 + 50. Scrolling changes them by opposite amounts; changing one alone would move
    // the caret within the text.
    struct Case {
        int Width, Offset, CaretX;
        bool Visible;
        int NewOffset, NewCaretX;
    };
    // Two rows test the limits: the caret at -150 takes the offset itself below zero, to -50, and
    // with a width of 0 the caret ends at 0.
    const Case cases[] = {
        {300, 0, 150, true, 0, 150},     {300, 0, 450, false, 250, 200}, {300, 100, -50, false, 0, 50},
        {300, 100, -150, false, -50, 0}, {0, 0, 10, false, 10, 0},
    };
    for (const Case& test : cases) {
        CAPTURE(test.CaretX);
        EngineView view;
        view.TextRect.right = test.Width;
        view.HScrollOffset = test.Offset;
        view.CaretX = test.CaretX;
        // The answer tells where the caret stood before the call, which also scrolls: false comes
        // with a view that has already been moved, so this line must precede the two checks below.
        CHECK(ViewCaretVisible(view) == test.Visible);
        CHECK(view.HScrollOffset == test.NewOffset);
        CHECK(view.CaretX == test.NewCaretX);
    }
}

TEST_CASE("a colour is found in the colour table, or not at all") {
    DocumentFixture document;
    REQUIRE(ColorTableReset(document.engine));
    CHECK(ColorFindIndex(document.engine, RGB(255, 255, 255)) == 7);
    CHECK(ColorFindIndex(document.engine, RGB(255, 0, 0)) == 5);
    // A missing colour gives -1 because 0 is itself a valid index, that of black.
    CHECK(ColorFindIndex(document.engine, RGB(1, 2, 3)) == -1);
}

TEST_CASE("the caret stands one pixel left of a text position and is made anew when its size changed") {
    const EngineWindow engine;
    SetFocus(engine.Window());
    const HeldInstance instance(engine.Window());
    Engine row = EngineOf(engine.Window(), *instance);
    EngineView& view = row.View;
    // CaretStale says that the system caret no longer fits the view's size for it. CaretUpdate
    // must make a new one and then clear the flag.
    view.StateFlags.Set({StateFlag::OwnsCaret, StateFlag::Redraw, StateFlag::CaretStale});
    view.CaretHeight = 12;
    view.CaretX = 30;
    view.CaretY = 7;
    CaretUpdate(row);
    POINT caret{};
    REQUIRE(GetCaretPos(&caret));
    CHECK((caret.x == 29 && caret.y == 7));
    CHECK(!view.StateFlags.Has(StateFlag::CaretStale));
    // Over a text run a CaretX of 30 gave 29; over a picture the pixel is not taken off and the
    // caret stands at 30.
    view.CurRunType = RunType::Picture;
    CaretUpdate(row);
    GetCaretPos(&caret);
    CHECK(caret.x == 30);
    CaretRemove(row);
    CHECK(!view.StateFlags.Has(StateFlag::OwnsCaret));
}

TEST_CASE("without a status window the position and progress go to the parent, with one hidden pane nothing does") {
    EngineWindow engine;
    // Taking the codes empties the list, so that codes sent while the window was made do not count
    // in the next check.
    engine.TakeCodes();
    engine.Send(WLM_SETSTATUSWINDOW);
    CHECK(engine.TakeCodes() == Codes{WLN_STATUSCHANGED});
    const HeldInstance instance(engine.Window());
    Engine row = EngineOf(engine.Window(), *instance);
    ProgressInfo progress;
    StatusBeginProgress(row, progress, 0);
    StatusShowProgress(row, progress, 42);
    CHECK(std::wstring(row.View.NotifyText.data()) == L"42%");
    StatusEndProgress(row, progress);
    // Begin, show and end each notify the parent once. The text stands in NotifyText, which is
    // empty again after the end.
    CHECK(engine.TakeCodes() == Codes{WLN_STATUSTEXT, WLN_STATUSTEXT, WLN_STATUSTEXT});
    CHECK(row.View.NotifyText[0] == L'\0');

    const HWND status = CreateWindowW(L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 300, 400, 20, engine.Parent().Handle(),
                                      nullptr, nullptr, nullptr);
    StatusPanes panes{};
    // With every pane hidden there is nowhere to draw, and since a status window exists the parent
    // is not told either. Progress therefore gets no DC.
    for (StatusPaneRec& pane : panes.Panes) pane.Hidden = 1;
    engine.Send(WLM_SETSTATUSWINDOW, reinterpret_cast<WPARAM>(status), reinterpret_cast<LPARAM>(&panes));
    StatusBeginProgress(row, progress, 0);
    StatusShowProgress(row, progress, 42);
    StatusEndProgress(row, progress);
    CHECK(engine.TakeCodes().empty());
    CHECK(!progress.Dc);
    DestroyWindow(status);
}

TEST_CASE("inverting clamps the rectangle to the view, and a frame has light and shadowed edges") {
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap bitmap(CreateBitmap(20, 20, 1, 32, nullptr));
    // Declared after dc and bitmap, so it ends before them and the bitmap is out of the DC when it
    // is deleted.
    const GdiSelection selected = SelectInto(dc.Get(), bitmap.Get());
    PatBlt(dc.Get(), 0, 0, 20, 20, WHITENESS);
    // Right and bottom are exclusive: the rectangle is cut to pixels 0 to 3, so white turns black
    // at 0, 0 and stays white at 4, 4.
    InvertRectClamped(dc.Get(), {-5, -5, 4, 4});
    CHECK(GetPixel(dc.Get(), 0, 0) == RGB(0, 0, 0));
    CHECK(GetPixel(dc.Get(), 4, 4) == RGB(255, 255, 255));

    const UniquePen light(CreatePen(PS_SOLID, 1, RGB(0, 255, 0)));
    const UniquePen dark(CreatePen(PS_SOLID, 1, RGB(0, 0, 255)));
    // The edges at 15 are exclusive too, so the dark lines lie at 14. Left and top take the light
    // pen, right and bottom the dark one, and the inside is not filled.
    DrawFrame3D(dc.Get(), {5, 5, 15, 15}, light.Get(), dark.Get());
    CHECK(GetPixel(dc.Get(), 5, 10) == RGB(0, 255, 0));
    CHECK(GetPixel(dc.Get(), 10, 5) == RGB(0, 255, 0));
    CHECK(GetPixel(dc.Get(), 14, 10) == RGB(0, 0, 255));
    CHECK(GetPixel(dc.Get(), 10, 14) == RGB(0, 0, 255));
    CHECK(GetPixel(dc.Get(), 10, 10) == RGB(255, 255, 255));
}

TEST_CASE("the mark character ends the last line too, and control characters are refused") {
    const EngineWindow engine;
    for (const WPARAM refused : {0x1F, 0x7F, 0x0A}) CHECK(engine.Send(WLM_SETMARKCHAR, refused) == 0);
    CHECK(engine.Send(WLM_GETMARKCHAR) == 0xA4);
    // The bit above the low byte is dropped: 0x123 is kept as 0x23, the number sign.
    engine.Send(WLM_SETMARKCHAR, 0x100 + L'#');
    CHECK(engine.Send(WLM_GETMARKCHAR) == L'#');
    const HeldInstance instance(engine.Window());
    Engine row = EngineOf(engine.Window(), *instance);
    const LineRef last = LineAt(row, kClosingLine);
    // The mark is stored as the last character of the line's own text, so a new mark has to be
    // written into the closing line as well.
    CHECK(LineTextOf(row, *last).Span()[last->Count - 1] == L'#');
}

TEST_CASE("the custom cursor answers the one it replaces") {
    const EngineWindow engine;
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    CHECK(engine.Send(WLM_SETMOUSECURSOR, reinterpret_cast<WPARAM>(arrow)) == 0);
    CHECK(engine.Send(WLM_SETMOUSECURSOR, reinterpret_cast<WPARAM>(cross)) == reinterpret_cast<LRESULT>(arrow));
}

TEST_CASE("the end of the session removes the swap file, and the window can still be destroyed") {
    EngineWindow first;
    const EngineWindow second;
    // The name is copied while the instance still has it, because the file is looked for after the
    // session has ended.
    const std::wstring swap = HeldInstance(first.Window())->OwnHeap.Swap.Name.data();
    first.Send(WM_ENDSESSION, TRUE);
    CHECK(GetFileAttributesW(swap.c_str()) == INVALID_FILE_ATTRIBUTES);
    CHECK(first.Send(WLM_GETLINECOUNT) == 0);
    DestroyWindow(first.Window());
    // The second window must keep its device entry and its one line when the first is ended and
    // destroyed beside it.
    CHECK(HeldInstance(second.Window())->View.DeviceIndex != kNoDeviceEntry);
    CHECK(second.Send(WLM_GETLINECOUNT) == 1);
}

TEST_CASE("in free scrolling the caret stands below the lines shown above it, and goes when its line leaves the view") {
    DocumentFixture document;
    ParentWindow parent;
    // A plain STATIC window carries the caret, so no engine window procedure takes part and the
    // fixture holds all the state.
    const HWND window = parent.CreateChild(L"STATIC", 5, {0, 0, 200, 100});
    Engine engine(window, document.View, document.Doc, document.Selection, document.Find);
    std::vector<LineAddr> lines;
    for (int line = 0; line < 3; ++line) {
        lines.push_back(document.AddLine(L"a", {{RunType::Text, 1}}));
        LineAt(engine, lines.back())->Ascent = 10;
    }
    EngineView& view = document.View;
    view.TextRect = {0, 0, 200, 100};
    view.OptionFlags.Set(OptionFlag::FreeScroll);
    view.CaretHeight = 10;
    view.SetTopLineAddr(lines[0]);
    view.TopLineSkip = 4;
    view.CaretLine = 2;
    view.SetCaretLineAddr(lines[2]);
    CaretUpdate(engine);
    POINT at{};
    GetCaretPos(&at);
    // Two lines of 10 stand above the caret's line, and 4 pixels of the top one are scrolled off:
    // 10 + 10 - 4 = 16.
    CHECK(at.y == 16);
    CHECK(view.StateFlags.Has(StateFlag::OwnsCaret));

    view.TopLine = 2;
    view.CaretLine = 1;
    view.SetCaretLineAddr(lines[1]);
    CaretUpdate(engine);
    CHECK_FALSE(view.StateFlags.Has(StateFlag::OwnsCaret));
}
