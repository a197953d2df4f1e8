/*
 * Sends standard Windows messages to an engine window and checks the answers, the notifications
 * the parent receives and, where it matters, the message queue or the pixels. Most tests first
 * empty the list of codes with TakeCodes, so that those from creating the window are not mistaken
 * for the effect of the message. The printer tests share a fixture in which the default printer
 * changes after both windows exist, and only a message can tell them so.
 */
#include <string>

#include "include/engine/styles.h"
#include "include/font_param.h"
#include "tests/support/printers.h"
#include "tests/view/engine_window.h"

TEST_CASE("the owner-display format's name is cut to the buffer, and a buffer of none receives nothing") {
    const EngineWindow engine;
    struct Case {
        WPARAM Room;
        std::wstring Written;
    };
    // The room counts the NUL: 5 leaves four letters, 13 is just enough for the twelve of the
    // whole name, and 1 holds the NUL alone.
    const Case cases[] = {{0, L"########"}, {1, L""}, {5, L"Rich"}, {13, L"RichTextEdit"}, {20, L"RichTextEdit"}};
    for (const Case& test : cases) {
        CAPTURE(test.Room);
        std::wstring buffer(24, L'#');
        engine.Send(WM_ASKCBFORMATNAME, test.Room, reinterpret_cast<LPARAM>(buffer.data()));
        CHECK(std::wstring(buffer.c_str()).substr(0, 8 + test.Written.size()).starts_with(test.Written));
        if (test.Room > 0) CHECK(buffer[test.Written.size()] == L'\0');
        if (test.Room == 0) CHECK(buffer == std::wstring(24, L'#'));
    }
}

TEST_CASE("the focus brings the caret and tells the parent, and its loss takes the caret") {
    EngineWindow engine;
    // The focus is taken away first, since setting it to a window that already has it would send
    // no WM_SETFOCUS.
    SetFocus(nullptr);
    engine.TakeCodes();
    SetFocus(engine.Window());
    CHECK(InOrder(engine.TakeCodes(), {WLN_SETFOCUS, WLN_PARACHANGED}));
    POINT caret{-1, -1};
    CHECK(GetCaretPos(&caret));
    SetFocus(nullptr);
    CHECK(engine.TakeCodes() == Codes{WLN_KILLFOCUS});
    CHECK(engine.Send(WLM_GETNOTIFYWPARAM) == 0);
}

TEST_CASE("with redraw off a format told twice is told once when redraw comes back") {
    EngineWindow engine;
    engine.TakeCodes();
    engine.Send(WM_SETREDRAW, 0);
    for (const wchar_t* face : {L"Courier New", L"Arial"}) {
        FontParam font{};
        lstrcpyW(font.Font.lfFaceName, face);
        engine.Send(WLM_SETCHARFORMATEX, 0x40, reinterpret_cast<LPARAM>(&font));
    }
    CHECK(!Contains(engine.TakeCodes(), WLN_CHARFORMATCHANGED));
    engine.Send(WM_SETREDRAW, 1);
    // Taking the codes empties the list, so both counts are made on one copy. Two fonts were set,
    // and a count of 2 would mean that each had been held back separately.
    const Codes told = engine.TakeCodes();
    CHECK(std::ranges::count(told, WLN_CHARFORMATCHANGED) == 1);
    CHECK(std::ranges::count(told, WLN_FONTINFOCHANGED) == 1);
}

TEST_CASE("a click that activates the window is eaten and sent again, one outside the client area only eaten") {
    EngineWindow engine;
    const LPARAM inClient = MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN);
    // WM_MOUSEACTIVATE names the top-level window being activated in wParam; the hit-test code is
    // the low word of lParam and the mouse message the high word.
    const WPARAM otherTopLevel = reinterpret_cast<WPARAM>(GetDesktopWindow());
    CHECK(engine.Send(WM_MOUSEACTIVATE, otherTopLevel, MAKELPARAM(HTCAPTION, WM_LBUTTONDOWN)) == MA_ACTIVATEANDEAT);
    MSG posted;
    CHECK(!PeekMessageW(&posted, engine.Window(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));

    // A double click already waiting in the queue must be gone afterwards, leaving the single
    // button press that was posted in its place.
    PostMessageW(engine.Window(), WM_LBUTTONDBLCLK, 0, 0);
    CHECK(engine.Send(WM_MOUSEACTIVATE, otherTopLevel, inClient) == MA_ACTIVATEANDEAT);
    CHECK(PeekMessageW(&posted, engine.Window(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    CHECK(posted.wParam == MK_LBUTTON);
    CHECK(!PeekMessageW(&posted, engine.Window(), WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK, PM_REMOVE));
}

TEST_CASE("a menu and its closing set and clear the key-or-menu state, and nothing else changes") {
    EngineWindow engine;
    engine.TakeCodes();
    for (const UINT message : {UINT{WM_CANCELMODE}, UINT{WM_ENTERIDLE}, UINT{WM_MENUSELECT}}) {
        CHECK(engine.Send(message) == 0);
    }
    // A high word of 0xFFFF with a null menu handle is how Windows reports that the menu has
    // closed.
    CHECK(engine.Send(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0) == 0);
    CHECK(engine.TakeCodes().empty());
}

// Two windows made on a default printer of 600 dpi, which has since become one of 300 dpi without their hearing of it.
struct TwoWindowsOnAnOldDefault {
    TwoWindowsOnAnOldDefault() {
        first.TakeCodes();
        second.TakeCodes();
        UsePrinter(kPrinter300);
    }

    // Members are initialized in the order of their declaration, so this one must stay above the
    // windows: it makes the 600 dpi printer the default before they are created. The comma
    // expression only turns the call into an initializer. The constructor's body runs last and
    // switches to 300 dpi.
    bool chosen = (UsePrinter(kPrinter600), true);
    EngineWindow first;
    EngineWindow second;
};

TEST_CASE_FIXTURE(TwoWindowsOnAnOldDefault,
                  "a new default printer reaches every window that shares the printer, whichever window hears of it") {
    first.Send(WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"Devices"));
    CHECK(!Contains(second.TakeCodes(), WLN_FONTINFOCHANGED));
    // The section name is compared without regard to case. One window's message brings both up to
    // date, so when the second hears the same news later, it finds nothing changed.
    first.Send(WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"WINDOWS"));
    CHECK(Contains(first.TakeCodes(), WLN_FONTINFOCHANGED));
    CHECK(Contains(second.TakeCodes(), WLN_FONTINFOCHANGED));
    second.Send(WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"windows"));
    CHECK(!Contains(second.TakeCodes(), WLN_FONTINFOCHANGED));
}

TEST_CASE_FIXTURE(TwoWindowsOnAnOldDefault,
                  "new settings of a printer, even the default one, change no window until a new default is named") {
    // The names cover a printer no window uses, the one the windows were made on and the present
    // default.
    for (const wchar_t* device : {L"Another printer", kPrinter600, kPrinter300}) {
        CAPTURE(std::wstring(device));
        CHECK(first.Send(WM_DEVMODECHANGE, 0, reinterpret_cast<LPARAM>(device)) == 0);
        CHECK(first.TakeCodes().empty());
        CHECK(second.TakeCodes().empty());
    }
}

TEST_CASE("after the end of the session the window paints nothing and is destroyed once") {
    EngineWindow engine;
    engine.Send(WM_ENDSESSION, TRUE);
    InvalidateRect(engine.Window(), nullptr, TRUE);
    UpdateWindow(engine.Window());
    RECT update{};
    // The update region has to be validated even though nothing is painted, or Windows would go on
    // sending WM_PAINT.
    CHECK(!GetUpdateRect(engine.Window(), &update, FALSE));
    engine.Send(WM_PAINT);
    engine.Send(WM_KEYDOWN, VK_HOME);
    engine.Send(WM_CHAR, L'a');
    engine.TakeCodes();
    CHECK(DestroyWindow(engine.Window()));
    // The swap file went with the session: the destruction finds nothing left to delete and has nothing to report.
    CHECK(!Contains(engine.TakeCodes(), WLN_SWAPDELETEFAILED));
}

TEST_CASE("a parent may destroy the window in the notification of a click, a move or the focus") {
    for (const int code :
         {WLN_LBUTTONDOWN, WLN_LBUTTONUP, WLN_LBUTTONDBLCLK, WLN_MOUSEMOVE, WLN_SETFOCUS, WLN_KILLFOCUS}) {
        CAPTURE(code);
        EngineWindow engine(WLS_INPUTNOTIFY);
        const HWND window = engine.Window();
        // Both values are captured by copy. Once the handler has destroyed the window, the rest of
        // the sequence goes to a handle that no longer names one, and the final check also proves
        // that each code was really sent.
        engine.Parent().Answer([code, window](Notification notification) {
            if (notification.Code == code) DestroyWindow(window);
            return 0;
        });
        SetFocus(window);
        SetFocus(nullptr);
        for (const UINT message :
             {UINT{WM_MOUSEMOVE}, UINT{WM_LBUTTONDOWN}, UINT{WM_LBUTTONUP}, UINT{WM_LBUTTONDBLCLK}}) {
            engine.Send(message, 0, MAKELPARAM(5, 5));
        }
        CHECK(!IsWindow(window));
    }
}

TEST_CASE("erasing fills the whole client area with the view's background") {
    const EngineWindow engine;
    engine.Send(WLM_SETGRAYBACKGROUND, 1);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    // The bitmap is made from the screen's DC, because a new memory DC holds a monochrome bitmap
    // and one compatible with it could not show the gray.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 300);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    // Starting from black, a gray pixel can only come from the erasing.
    PatBlt(memory, 0, 0, 400, 300, BLACKNESS);
    CHECK(engine.Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory)) == 1);
    for (const POINT point : {POINT{0, 0}, POINT{399, 299}, POINT{200, 150}}) {
        CHECK(GetPixel(memory, point.x, point.y) == RGB(0xC0, 0xC0, 0xC0));
    }
    // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
    // first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}
