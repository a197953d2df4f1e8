#include "tests/view/engine_window.h"

#include "standin/shared/testing.h"

TEST_CASE("a new window holds one empty line in the default unit, tab and mark") {
    const EngineWindow engine;
    REQUIRE(engine.Window());
    CHECK(engine.Send(WLM_GETLINECOUNT) == 1);
    CHECK(engine.Send(WLM_GETPAGEPOS) == MAKELONG(0, 1));
    CHECK(engine.Send(WLM_GETUNITS) == 2540);
    CHECK(engine.Send(WLM_GETDEFAULTTAB) == 1500);
    CHECK(engine.Send(WLM_GETMARKCHAR) == 0xA4);
    CHECK(engine.Send(WLM_GETFIELDBACKCOLOR) == 0xC0C0C0);
    CHECK(engine.Send(WLM_GETLINELENGTH, 0, 0) == 0);
    CHECK(engine.Send(WM_GETTEXTLENGTH) == 1);
    CHECK(engine.Send(WM_GETDLGCODE) == 0x84);
    const auto* caret = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETCARETPOS));
    CHECK((caret->First == 0 && caret->Second == 0));
    // Every message that answers two values answers the same cell.
    CHECK(engine.Send(WLM_GETRUNTEXTPOS) == reinterpret_cast<LRESULT>(caret));
}

TEST_CASE("setting a document up tells the parent of the defaults, the format, the document and the tab width") {
    EngineWindow engine;
    const Codes created = engine.TakeCodes();
    CHECK(InOrder(created, {WLN_DEFAULTSSET, WLN_DEFAULTSSET, WLN_FONTINFOCHANGED, WLN_CHARFORMATCHANGED, WLN_DOCREADY,
                            WLN_TABWIDTHCHANGED}));
    CHECK(!Contains(created, WLN_CREATEFAILED));

    engine.Send(WLM_RESETDOC);
    const Codes reset = engine.TakeCodes();
    CHECK(InOrder(reset,
                  {WLN_DEFAULTSSET, WLN_FONTINFOCHANGED, WLN_CHARFORMATCHANGED, WLN_DOCREADY, WLN_TABWIDTHCHANGED}));
    CHECK(!Contains(reset, WLN_SWAPDELETEFAILED));
}

TEST_CASE("a window in input mode ends its document with a blank") {
    const EngineWindow engine(WLS_INPUTMODE);
    CHECK(engine.Send(WLM_GETMARKCHAR) == L' ');
    CHECK(engine.Send(WM_GETTEXTLENGTH) == 1);
}

TEST_CASE("the unit converts the page values, and only the two units are taken") {
    const EngineWindow engine;
    engine.Send(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(2540, 1270));
    engine.Send(WLM_SETUNITS, 1000);
    CHECK(engine.Send(WLM_GETUNITS) == 1000);
    CHECK(engine.Send(WLM_GETDEFAULTTAB) == 590);
    CHECK(engine.Send(WLM_GETLEFTTOPMARGINS) == MAKELONG(1000, 500));

    for (const WPARAM refused : {0, 1, 72, 2539, 0x10000 + 2540}) {
        CAPTURE(refused);
        engine.Send(WLM_SETUNITS, refused);
        CHECK(engine.Send(WLM_GETUNITS) == 1000);
    }
    engine.Send(WLM_SETUNITS, 2540);
    CHECK(engine.Send(WLM_GETDEFAULTTAB) == 1498);
}

TEST_CASE("a reset starts from the default tab again, in the unit the window has") {
    const EngineWindow engine;
    engine.Send(WLM_SETUNITS, 1000);
    engine.Send(WLM_SETWORDWRAP, 0);
    engine.Send(WLM_RESETDOC);
    CHECK(engine.Send(WLM_GETUNITS) == 1000);
    CHECK(engine.Send(WLM_GETDEFAULTTAB) == 590);
    CHECK(engine.Send(WLM_GETWORDWRAP) == 1);
}

TEST_CASE("margins are kept in document units") {
    const EngineWindow engine;
    engine.Send(WLM_SETLEFTMARGIN, 1200);
    engine.Send(WLM_SETTOPMARGIN, 800);
    CHECK(engine.Send(WLM_GETLEFTTOPMARGINS) == MAKELONG(1200, 800));
    CHECK(engine.Send(WLM_GETMODIFIED) == 0);
    engine.Send(WLM_SETLEFTTOPMARGINS, 0, MAKELONG(100, 200));
    CHECK(engine.Send(WLM_GETLEFTTOPMARGINS) == MAKELONG(100, 200));
    CHECK(engine.Send(WLM_GETMODIFIED) == 1);
}

TEST_CASE("the first change tells a parent that asked for input notifications") {
    for (const DWORD style : {DWORD{0}, WLS_INPUTNOTIFY}) {
        EngineWindow engine(style);
        engine.TakeCodes();
        engine.Send(WLM_SETMODIFIED, 1);
        engine.Send(WLM_SETMODIFIED, 1);
        CHECK(engine.TakeCodes() == (style ? Codes{WLN_MODIFIED} : Codes{}));
        engine.Send(WLM_SETMODIFIED, 0);
        CHECK(engine.Send(WLM_GETMODIFIED) == 0);
    }
}

TEST_CASE("a flag setter takes any non-zero value, or only bit 0 where the flag says so") {
    struct Case {
        UINT Setter;
        UINT Getter;
        WPARAM Value;
        LRESULT Read;
    };
    const Case cases[] = {
        {WLM_SETTABSVISIBLE, WLM_GETTABSVISIBLE, 2, 1},
        {WLM_SETTABSVISIBLE, WLM_GETTABSVISIBLE, 0, 0},
        {WLM_SETWORDWRAP, WLM_GETWORDWRAP, 2, 0},
        {WLM_SETWORDWRAP, WLM_GETWORDWRAP, 3, 1},
        {WLM_SETGRAYBACKGROUND, WLM_GETGRAYBACKGROUND, 1, 1},
        {WLM_SETSCROLLTIP, WLM_GETSCROLLTIP, 0, 0},
        {WLM_SETREPLACESEL, WLM_GETREPLACESEL, 0, 0},
        {WLM_SETEDITPROTECTED, WLM_GETEDITPROTECTED, 7, 1},
        {WLM_SETFIELDFRAMES, WLM_GETFIELDFRAMES, 1, 1},
        {WLM_SETFIELDFRAMES, WLM_GETFIELDFRAMES, 2, 0},
    };
    const EngineWindow engine;
    CHECK(engine.Send(WLM_GETSCROLLTIP) == 1);
    CHECK(engine.Send(WLM_GETREPLACESEL) == 1);
    CHECK(engine.Send(WLM_GETFIELDSVISIBLE) == 1);
    CHECK(engine.Send(WLM_GETINSERTMODE) == 1);
    for (const Case& test : cases) {
        CAPTURE(test.Setter);
        CHECK(engine.Send(test.Setter, test.Value) == 0);
        CHECK(engine.Send(test.Getter) == test.Read);
    }
}

TEST_CASE("the timer is told to the parent whatever the style") {
    EngineWindow engine;
    engine.TakeCodes();
    engine.Send(WM_TIMER, 1);
    CHECK(engine.TakeCodes() == Codes{WLN_TIMER});
}

TEST_CASE("numbers outside the engine's own and those without a handler change nothing") {
    const EngineWindow engine;
    for (const UINT message : {UINT{WM_USER}, UINT{1043}, UINT{1064}, UINT{1230}, UINT{2024}, UINT{0x7FFF}}) {
        CAPTURE(message);
        CHECK(engine.Send(message, 1000, 1000) == 0);
    }
    CHECK(engine.Send(WLM_RESERVED1290) == 1);
    CHECK(engine.Send(WLM_GETUNITS) == 2540);
    CHECK(engine.Send(WLM_GETLINECOUNT) == 1);
}

TEST_CASE("with a pane as the edit target its messages go to that pane, which a new window lacks") {
    const EngineWindow engine;
    CHECK(engine.Send(WLM_SETEDITTARGET, 1) == 0);
    CHECK(engine.Send(WLM_GETEDITTARGET) == 1);
    CHECK(engine.Send(WLM_ISHEADERFOOTERACTIVE) == 1);
    CHECK(engine.Send(WLM_GETLINECOUNT) == 0);
    CHECK(engine.Send(WM_GETTEXTLENGTH) == 0);
    CHECK(engine.Send(WLM_GETUNITS) == 2540);
    CHECK(engine.Send(WLM_SETEDITTARGET, 0) == 1);
    CHECK(engine.Send(WLM_GETLINECOUNT) == 1);
}

TEST_CASE("the field background is light gray until set, and again after a reset") {
    const EngineWindow engine;
    engine.Send(WLM_SETFIELDBACKCOLOR, 0, RGB(255, 255, 255));
    CHECK(engine.Send(WLM_GETFIELDBACKCOLOR) == RGB(255, 255, 255));
    engine.Send(WLM_SETFIELDBACKCOLOR, 0, RGB(0, 0, 0));
    CHECK(engine.Send(WLM_GETFIELDBACKCOLOR) == RGB(0, 0, 0));
    engine.Send(WLM_RESETDOC);
    CHECK(engine.Send(WLM_GETFIELDBACKCOLOR) == 0xC0C0C0);
    engine.Send(WLM_SETFIELDBACKCOLOR, 0, RGB(255, 255, 255));
    CHECK(engine.Send(WLM_GETFIELDBACKCOLOR) == RGB(255, 255, 255));
}

TEST_CASE("every refused allocation of a creation is told, leaves a window, and a reset mends it") {
    int failed = 0;
    for (int nth = 1; nth < 500; ++nth) {
        CAPTURE(nth);
        SharedStandin().FailAllocation(nth);
        EngineWindow engine;
        const bool reached = !SharedStandin().AllocationFailurePending();
        SharedStandin().FailAllocation(0);
        if (!reached) break;
        REQUIRE(engine.Window());
        const Codes codes = engine.TakeCodes();
        const bool refused = Contains(codes, WLN_CREATEFAILED);
        failed += refused;
        CHECK(engine.Send(WLM_GETLINECOUNT) == (refused ? 0 : 1));
        CHECK(engine.Send(WLM_GETUNITS) == (refused ? 0 : 2540));
        CHECK(engine.Send(WM_GETDLGCODE) == (refused ? 0 : 0x84));
        engine.Send(WLM_RESETDOC);
        CHECK(engine.Send(WLM_GETLINECOUNT) == 1);
        CHECK(Contains(engine.TakeCodes(), WLN_DOCREADY));
    }
    CHECK(failed > 0);
}

TEST_CASE("a parent may destroy the window in any notification of its creation or of a reset") {
    for (const int code :
         {WLN_DEFAULTSSET, WLN_FONTINFOCHANGED, WLN_CHARFORMATCHANGED, WLN_DOCREADY, WLN_TABWIDTHCHANGED}) {
        CAPTURE(code);
        ParentWindow parent;
        parent.Answer([code](Notification notification) {
            if (notification.Code == code) DestroyWindow(GetDlgItem(GetActiveWindow(), notification.Id));
            return 0;
        });
        CHECK(!parent.CreateChild(kEngineClass, IDC_ENGINE, {0, 0, 100, 100}));

        bool destroying = false;
        parent.Answer([&](Notification notification) {
            if (destroying && notification.Code == code) DestroyWindow(GetDlgItem(parent.Handle(), notification.Id));
            return 0;
        });
        const HWND window = parent.CreateChild(kEngineClass, IDC_ENGINE, {0, 0, 100, 100});
        REQUIRE(window);
        destroying = true;
        CHECK(SendMessageW(window, WLM_RESETDOC, 0, 0) == 0);
        CHECK(!IsWindow(window));
    }
}

namespace {

std::vector<std::pair<UINT, WPARAM>> keysSeen;

LRESULT CALLBACK KeyRecorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN || message == WM_CHAR) keysSeen.emplace_back(message, wParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TEST_CASE("the field editor is an engine window that hands the keys ending an edit to its parent") {
    const WNDCLASSW description{
        .lpfnWndProc = KeyRecorder, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"WordloomKeyRecorder"};
    RegisterClassW(&description);
    const HWND parent = CreateWindowW(L"WordloomKeyRecorder", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    REQUIRE(LibraryModule());
    const HWND editor =
        CreateWindowW(kFieldEditorClass, L"", WS_CHILD, 0, 0, 100, 20, parent,
                      reinterpret_cast<HMENU>(INT_PTR{IDC_FIELDEDITOR}), GetModuleHandleW(nullptr), nullptr);
    REQUIRE(editor);
    CHECK(SendMessageW(editor, WLM_GETLINECOUNT, 0, 0) == 1);
    keysSeen.clear();
    for (const int key : {VK_ESCAPE, VK_TAB, VK_RETURN, int{'A'}}) SendMessageW(editor, WM_KEYDOWN, key, 0);
    SendMessageW(editor, WM_CHAR, 19, 0);
    SendMessageW(editor, WM_CHAR, 'a', 0);
    const std::vector<std::pair<UINT, WPARAM>> expected{
        {WM_KEYDOWN, VK_ESCAPE}, {WM_KEYDOWN, VK_TAB}, {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 19}};
    CHECK(keysSeen == expected);
    DestroyWindow(parent);
    UnregisterClassW(L"WordloomKeyRecorder", GetModuleHandleW(nullptr));
}
