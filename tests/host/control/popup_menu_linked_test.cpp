// The pop-up menu's items for what lies at the caret, its commands, and the file that Insert File chooses.
#include <doctest/doctest.h>

#include <array>
#include <map>
#include <string>

#include "host/control/caret_object.h"
#include "host/control/commands.h"
#include "host/control/file_dialog.h"
#include "host/control/popup_menu.h"
#include "include/control_events.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine_notifications.h"
#include "standin/shared/testing.h"
#include "tests/host/control/event_control.h"
#include "tests/support/dib_samples.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr UINT kItems[] = {IDM_CONTROL_INSERT_FILE, IDM_CONTROL_CUT,           IDM_CONTROL_COPY,
                           IDM_CONTROL_PASTE,       IDM_CONTROL_DELETE,        IDM_CONTROL_FIND,
                           IDM_CONTROL_FIND_NEXT,   IDM_CONTROL_FIND_PREVIOUS, IDM_CONTROL_REPLACE,
                           IDM_CONTROL_PROPERTIES};

// The items that the prepared menu shows gray.
std::map<UINT, bool> GrayedItems(const EventControl& control) {
    RtcPreparePopupMenu(control.Control());
    std::map<UINT, bool> grayed;
    for (const UINT id : kItems) {
        grayed[id] = (GetMenuState(control.Control().PopupMenu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    return grayed;
}

void ClearClipboard(HWND owner) {
    REQUIRE(OpenClipboard(owner));
    EmptyClipboard();
    CloseClipboard();
}

}  // namespace

TEST_CASE("the pop-up menu enables what the caret allows: text, a picture, a field and a display-only document") {
    const ScratchFolder folder;
    struct Case {
        const char* Name;
        bool InsertFile, Cut, Copy, Delete;
    };
    // The find, replace and properties items are always enabled.
    EventControl text;
    text.Write(L"some text");
    text.Select(0, 4);
    EventControl nothing;
    nothing.Write(L"some text");
    nothing.Select(2, 0);
    EventControl picture;
    REQUIRE(picture.ToEngine(WLM_INSERTPICTURE, 1, reinterpret_cast<LPARAM>(WriteBmp(folder, 20, 10).c_str())));
    REQUIRE(picture.ToEngine(WLM_SETCARETPOS, 0, 0));
    REQUIRE(RtcCaretObject(picture.Control()).IsPicture());
    EventControl field;
    field.FieldWithCaret(L"City");
    EventControl displayOnly;
    displayOnly.SetProperty(RCP_DISPLAYONLY, true);
    const std::pair<EventControl*, Case> kCases[] = {
        {&text, {"selected text", true, true, true, true}},
        {&nothing, {"no selection", true, false, false, false}},
        {&picture, {"a picture", true, false, false, false}},
        {&field, {"a field", false, false, false, true}},
        {&displayOnly, {"display only", false, false, false, false}},
    };
    for (const auto& [control, row] : kCases) {
        CAPTURE(row.Name);
        std::map<UINT, bool> grayed = GrayedItems(*control);
        CHECK(grayed[IDM_CONTROL_INSERT_FILE] == !row.InsertFile);
        CHECK(grayed[IDM_CONTROL_CUT] == !row.Cut);
        CHECK(grayed[IDM_CONTROL_COPY] == !row.Copy);
        CHECK(grayed[IDM_CONTROL_DELETE] == !row.Delete);
        for (const UINT id : {IDM_CONTROL_FIND, IDM_CONTROL_FIND_NEXT, IDM_CONTROL_FIND_PREVIOUS, IDM_CONTROL_REPLACE,
                              IDM_CONTROL_PROPERTIES}) {
            CHECK_FALSE(grayed[id]);
        }
    }
}

TEST_CASE("Paste is enabled only while the clipboard holds something to paste") {
    EventControl control;
    ClearClipboard(control.Window());
    CHECK(GrayedItems(control)[IDM_CONTROL_PASTE]);
    control.Write(L"copied");
    control.Select(0, 6);
    RtcCommand(control.Control(), IDM_CONTROL_COPY);
    CHECK_FALSE(GrayedItems(control)[IDM_CONTROL_PASTE]);
    ClearClipboard(control.Window());
}

namespace {

void CALLBACK CloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EndMenu();
}

}  // namespace

TEST_CASE("a right click shows the menu in place of the event while PopMenu is on") {
    EventControl control;
    control.SetProperty(RCP_POPMENU, true);
    control.Parent().TakeNotifications();
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, CloseMenu);
    control.Notify(WLN_RBUTTONDOWN);
    KillTimer(nullptr, timer);
    CHECK(control.Parent().CountOf(RCN_RBUTTONDOWN) == 0);
    control.SetProperty(RCP_POPMENU, false);
    control.Notify(WLN_RBUTTONDOWN);
    CHECK(control.Parent().TakeNotifications() == Notifications{{EventControl::kId, RCN_RBUTTONDOWN}});
}

TEST_CASE("Delete clears the selection, Cut and Copy go to the clipboard, and unknown commands answer 0") {
    EventControl control;
    control.Write(L"abcdef");
    control.Select(0, 2);
    RtcCommand(control.Control(), IDM_CONTROL_DELETE);
    control.Select(0, 4);
    wchar_t text[16]{};
    SendMessageW(control.Window(), WM_GETTEXT, 15, reinterpret_cast<LPARAM>(text));
    CHECK(std::wstring(text) == L"cdef");
    control.Select(0, 2);
    SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_CUT, 0);
    control.Select(0, 0);
    SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_PASTE, 0);
    control.Select(0, 4);
    SendMessageW(control.Window(), WM_GETTEXT, 15, reinterpret_cast<LPARAM>(text));
    CHECK(std::wstring(text) == L"cdef");
    CHECK(SendMessageW(control.Window(), WM_COMMAND, 399, 0) == 0);
    ClearClipboard(control.Window());
}

TEST_CASE("a file's extension is at most three characters after the last dot of its name") {
    struct Case {
        const wchar_t* Name;
        const wchar_t* Extension;
    };
    constexpr Case kCases[] = {
        {L"C:\\letters\\offer.RTF", L"RTF"},
        {L"offer.rtf.bak", L"bak"},
        {L"offer", L""},
        {L"offer.", L""},
        {L"offer.rtfx", L"rtf"},
        {L"C:\\v1.2\\readme", L""},
        {L"a.b/c.txt", L"txt"},
        {L"", L""},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.Name));
        std::array<wchar_t, kFileExtLength> extension;
        extension.fill(L'#');
        RtcFileExt(row.Name, extension);
        CHECK(std::wstring(extension.data()) == row.Extension);
    }
}

TEST_CASE("the file chooser hands over the chosen path, cut to fit, and leaves the buffer alone when cancelled") {
    EventControl control;
    std::array<wchar_t, 12> path;
    path.fill(L'#');
    SharedStandin().PresetFileDialog(nullptr);
    CHECK(RtcFileDialog(control.Control().LibraryInstance, control.Window(), path) == 0);
    CHECK(path[0] == L'#');
    CHECK(RtcCommand(control.Control(), IDM_CONTROL_INSERT_FILE) == 0);
    SharedStandin().PresetFileDialog(L"C:\\letters\\offer.rtf");
    CHECK(RtcFileDialog(control.Control().LibraryInstance, control.Window(), path) == 1);
    CHECK(std::wstring(path.data()) == L"C:\\letters\\");
    SharedStandin().Reset();
}

TEST_CASE("Insert File puts the chosen file at the caret, as RTF only when its extension says rtf") {
    struct Case {
        const wchar_t* Name;
        UINT Message;
    };
    constexpr Case kCases[] = {
        {L"offer.RTF", WLM_INSERTRTFFILE},
        {L"offer.rtf.bak", WLM_INSERTTEXTFILE},
        {L"offer", WLM_INSERTTEXTFILE},
    };
    const ScratchFolder folder;
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.Name));
        EventControl control;
        const EngineSpy spy(control.Engine());
        SharedStandin().PresetFileDialog(folder.Write(row.Name, "{\\rtf1 hello}").c_str());
        CHECK(SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_INSERT_FILE, 0) == 1);
        SharedStandin().Reset();
        CHECK(spy.Saw(row.Message));
        CHECK_FALSE(spy.Saw(row.Message == WLM_INSERTRTFFILE ? WLM_INSERTTEXTFILE : WLM_INSERTRTFFILE));
    }
    // RTF goes in as its text.
    EventControl control;
    SharedStandin().PresetFileDialog(folder.Write(L"letter.rtf", "{\\rtf1 hello}").c_str());
    SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_INSERT_FILE, 0);
    SharedStandin().Reset();
    control.ToEngine(WLM_SELECTALL);
    wchar_t text[8]{};
    SendMessageW(control.Window(), WM_GETTEXT, 5, reinterpret_cast<LPARAM>(text));
    CHECK(std::wstring(text) == L"hello");
}

TEST_CASE("Delete takes the whole field at the caret and answers 0") {
    EventControl control;
    control.FieldWithCaret(L"City");
    CHECK(RtcCommand(control.Control(), IDM_CONTROL_DELETE) == 0);
    CHECK_FALSE(RtcCaretObject(control.Control()).InField());
    CHECK(SendMessageW(control.Engine(), WM_GETTEXTLENGTH, 0, 0) <= 3);
}

TEST_CASE("command 306 switches header and footer editing off, as the menu holds no item to carry its check mark") {
    RtcCreateBlock block{.HeaderFooter = TRUE};
    EventControl control(block);
    control.ToEngine(WLM_SHOWHEADERFOOTER, TRUE);
    REQUIRE(control.ToEngine(WLM_ISHEADERFOOTERACTIVE) == 1);
    CHECK(SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_HEADER_FOOTER, 0) == 1);
    CHECK(control.ToEngine(WLM_ISHEADERFOOTERACTIVE) == 0);
}

TEST_CASE("command 308 scrolls the view ten lines down") {
    RtcCreateBlock block{.VScrollBar = TRUE};
    EventControl control(block);
    std::wstring text;
    for (int line = 0; line < 60; ++line) text += L"line\r";
    control.Write(text);
    control.ToEngine(WLM_GOTODOCSTART);
    const int before = GetScrollPos(control.Engine(), SB_VERT);
    CHECK(SendMessageW(control.Window(), WM_COMMAND, IDM_CONTROL_SCROLL_LINES, 0) == 1);
    CHECK(GetScrollPos(control.Engine(), SB_VERT) > before);
}
