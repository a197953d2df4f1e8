// The engine's notifications as the host hears them: which become events, with which arguments, and what the engine
// is answered.
#include <doctest/doctest.h>

#include <functional>
#include <vector>

#include "include/control_events.h"
#include "include/engine/format_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine_notifications.h"
#include "include/tool_messages.h"
#include "tests/edit/held_keys.h"
#include "tests/host/control/event_control.h"

// Each row sends one engine code to the control and looks at what the parent window recorded. A
// row with number 0 expects silence; any other row expects exactly one notification, with the
// number as its argument.
TEST_CASE("each engine error but the reader's two reaches the parent as RCN_ERROR with its number") {
    struct Case {
        WORD EngineCode;
        LPARAM Number;  // 0: no event
    };
    constexpr Case kCases[] = {
        {WLN_ERRTEXTBUFFER, 1},    {WLN_LOWRESOURCES, 2},  {WLN_NOSELECTION, 3},       {WLN_FONTTABLEFULL, 4},
        {WLN_LOADERROR1, 5},       {WLN_FAILED, 6},        {WLN_NODEFAULTPRINTER, 7},  {WLN_LOADERROR5, 8},
        {WLN_SAVEERROR2, 9},       {WLN_CREATEFAILED, 10}, {WLN_SWAPDELETEFAILED, 11}, {WLN_SWAPFAILED, 12},
        {WLN_SWAPWRITEFAILED, 13}, {WLN_SAVEERROR6, 14},   {WLN_LOADERROR4, 0},        {WLN_LOADERROR3, 0},
    };
    EventControl control;
    // Taking the list also empties it. What the parent heard while the control was made is dropped
    // here, so the first row starts with nothing heard.
    control.Parent().TakeNotifications();
    for (const Case& row : kCases) {
        CAPTURE(row.EngineCode);
        control.Notify(row.EngineCode);
        const Notifications heard = control.Parent().TakeNotifications();
        // These rows stop here because no event means no new entry in the argument list: its last
        // entry would still be the one of an earlier row.
        if (row.Number == 0) {
            CHECK(heard.empty());
            continue;
        }
        // REQUIRE, not CHECK: the next line calls back(), which needs at least one recorded event.
        REQUIRE(heard == Notifications{{EventControl::kId, RCN_ERROR}});
        // Only the first argument is given, so the comparison also holds the remaining ones to
        // zero.
        CHECK(control.Arguments().back() == EventArgs{row.Number});
    }
    // The last row with an event sent 14, yet the control's own arguments are blank again: they
    // are filled only while an event is being delivered.
    CHECK(control.Control().EventArgs == EventArgs{});
}

// Each row checks two directions: the event code that goes out to the parent, and the parent's
// return value that comes back as the result of the engine's notification.
TEST_CASE("the engine's input and document notifications become the host's events, and the parent's answer goes back") {
    struct Case {
        WORD EngineCode;
        WORD Event;
    };
    // The middle button has no event of its own: its down and up arrive as the left button's. The
    // right button keeps separate codes.
    constexpr Case kCases[] = {
        {WLN_KILLFOCUS, RCN_KILLFOCUS},     {WLN_SETFOCUS, RCN_SETFOCUS},
        {WLN_FILEEXISTS, RCN_SAVING},       {WLN_LBUTTONDOWN, RCN_LBUTTONDOWN},
        {WLN_MBUTTONDOWN, RCN_LBUTTONDOWN}, {WLN_LBUTTONUP, RCN_LBUTTONUP},
        {WLN_MBUTTONUP, RCN_LBUTTONUP},     {WLN_RBUTTONUP, RCN_RBUTTONUP},
        {WLN_MOUSEMOVE, RCN_MOUSEMOVE},     {WLN_PICTUREACTIVATE, RCN_PICTUREACTIVATED},
        {WLN_MODIFIED, RCN_MODIFIED},       {WLN_AREASCROLLED, RCN_SCROLLED},
        {WLN_HSCROLLED, RCN_CARETMOVED},    {WLN_RBUTTONDOWN, RCN_RBUTTONDOWN},
    };
    EventControl control;
    // 7 is neither 0 nor 1, so a fixed answer of the control's own could not pass for the
    // parent's.
    control.Answer([](Notification) { return 7; });
    for (const Case& row : kCases) {
        CAPTURE(row.EngineCode);
        // Emptied before each row, so that comparing with a one-element list also shows that one
        // notification raises one event and no second.
        control.Parent().TakeNotifications();
        CHECK(control.Notify(row.EngineCode) == 7);
        CHECK(control.Parent().TakeNotifications() == Notifications{{EventControl::kId, row.Event}});
    }
}

TEST_CASE("a control that the host made a top-level window tells its owner") {
    ParentWindow owner;
    // Without WS_CHILD the ParentWindow handle makes an owner, not a parent. GetParent answers
    // null for such a window, as it has no WS_POPUP either, so the usual way to the receiver does
    // not work here.
    const HWND window = CreateWindowExW(0, kControlClass, L"", WS_OVERLAPPED, 0, 0, 400, 300, owner.Handle(), nullptr,
                                        LibraryModule(), nullptr);
    REQUIRE(window);
    const HWND engine = GetDlgItem(window, IDC_ENGINE);
    owner.TakeNotifications();
    // The form of a child's notification: identifier in the low word, code in the high word, and
    // the engine's window in lParam.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_ENGINE, WLN_MODIFIED), reinterpret_cast<LPARAM>(engine));
    // The identifier is 0 because a top-level window has no child identifier, while the other
    // tests see EventControl::kId.
    CHECK(owner.TakeNotifications() == Notifications{{0, RCN_MODIFIED}});
    DestroyWindow(window);
}

TEST_CASE("notifications without an event for the host answer as the engine expects, and tell the parent nothing") {
    struct Case {
        WORD EngineCode;
        // The field value query alone is answered 1; the other codes get 0.
        LRESULT Answer;
    };
    constexpr Case kCases[] = {
        {WLN_FIELDVALUEQUERY, 1}, {WLN_PARACHANGED, 0}, {WLN_CHARFORMATCHANGED, 0}, {WLN_FONTCHANGED, 0},
        {WLN_STATUSTEXT, 0},      {WLN_CHAR, 0},        {WLN_FIELDSTORED, 0},       {WLN_OBJECTRESIZED, 0},
    };
    EventControl control;
    control.Parent().TakeNotifications();
    for (const Case& row : kCases) {
        CAPTURE(row.EngineCode);
        CHECK(control.Notify(row.EngineCode) == row.Answer);
    }
    // Read once after all rows, so a single stray event from any of them fails here.
    CHECK(control.Parent().TakeNotifications().empty());
}

TEST_CASE("a page-down that reaches the end is remembered for the next page scroll") {
    EventControl control;
    // The flag has to be clear first, or finding it set below would prove nothing about the
    // notification.
    CHECK_FALSE(control.Control().Options.Has(ControlFlag::PageDownAtEnd));
    CHECK(control.Notify(WLN_PAGEDOWN94) == 0);
    CHECK(control.Control().Options.Has(ControlFlag::PageDownAtEnd));
}

TEST_CASE("a double click selects the word at the caret before the parent hears of it") {
    EventControl control;
    control.Write(L"hello world");
    // Column 7 is the "o" of "world" (the word starts at 6), so the caret is inside the word and
    // nothing is selected yet.
    control.Select(7, 0);
    std::wstring selected;
    // The text is read inside the parent's handler on purpose. Read after Notify returns, it would
    // look the same whether the word was selected before the event or after it.
    control.Answer([&](Notification notification) {
        if (notification.Code == RCN_DOUBLECLICKED) {
            wchar_t text[16]{};
            // The control answers WM_GETTEXT with the selected text here. The buffer could hold
            // all 11 characters of "hello world", so a reply with the whole document would show up
            // as a mismatch.
            SendMessageW(control.Window(), WM_GETTEXT, 15, reinterpret_cast<LPARAM>(text));
            selected = text;
        }
        return 0;
    });
    control.Parent().TakeNotifications();
    CHECK(control.Notify(WLN_TEXTDBLCLK) == 0);
    CHECK(control.Parent().TakeNotifications() == Notifications{{EventControl::kId, RCN_DOUBLECLICKED}});
    CHECK(selected == L"world");
}

TEST_CASE("a key is offered to the parent with its modifiers; one the parent claims runs no shortcut") {
    struct Case {
        LRESULT Answer;
        bool Bold;
    };
    // Each answer gets a fresh control, because the row that lets the key through leaves bold
    // switched on.
    for (const Case row : {Case{1, false}, Case{0, true}}) {
        CAPTURE(row.Answer);
        EventControl control;
        control.Answer([&](Notification) { return row.Answer; });
        // Ctrl counts as held until the end of the row. Declared after the control, it is released
        // before the control is destroyed.
        const HeldKeys held{VK_CONTROL};
        control.Parent().TakeNotifications();
        // The key goes to the engine's window, not to the control, so the control has to catch it
        // there before its shortcut runs.
        control.ToEngine(WM_KEYDOWN, 'B', 0);
        const Notifications heard = control.Parent().TakeNotifications();
        REQUIRE_FALSE(heard.empty());
        // Only the first event is compared: when the shortcut runs, further events may follow the
        // key's.
        CHECK(heard.front() == Notification{EventControl::kId, RCN_KEY});
        // The arguments are the key code and the modifiers; Ctrl held alone gives 2.
        CHECK(control.Arguments().front() == EventArgs{'B', 2});
        // Bit 0 of the character style is bold. Answer 1 claims the key and leaves the bit clear;
        // answer 0 lets Ctrl+B set it.
        CHECK(((control.ToEngine(WLM_GETCHARSTYLE) & 1) != 0) == row.Bold);
        CHECK(control.Control().EventArgs == EventArgs{});
    }
}

TEST_CASE("a host that destroys the control inside any event ends the message without a crash") {
    struct Case {
        const char* Name;
        std::function<void(EventControl&)> Raise;
    };
    // Both helpers return a second lambda that holds the code or message by value, since the
    // helper's own parameters are gone by the time Raise is called.
    const auto notify = [](WORD code) { return [code](EventControl& control) { control.Notify(code); }; };
    const auto send = [](UINT message, WPARAM wParam = 0) {
        return [message, wParam](EventControl& control) { SendMessageW(control.Window(), message, wParam, 0); };
    };
    const Case kCases[] = {
        {"error", notify(WLN_FAILED)},
        {"double click", notify(WLN_TEXTDBLCLK)},
        {"horizontal scroll", notify(WLN_HSCROLLED)},
        {"focus lost", notify(WLN_KILLFOCUS)},
        {"focus gained", notify(WLN_SETFOCUS)},
        {"field activated", notify(WLN_FIELDACTIVATE)},
        {"area scrolled", notify(WLN_AREASCROLLED)},
        {"header printed", notify(WLN_PRINTHEADER)},
        {"footer printed", notify(WLN_PRINTFOOTER)},
        {"file exists", notify(WLN_FILEEXISTS)},
        {"key notified", notify(WLN_KEYDOWN)},
        {"button down", notify(WLN_LBUTTONDOWN)},
        {"right button", notify(WLN_RBUTTONDOWN)},
        {"button up", notify(WLN_LBUTTONUP)},
        {"mouse moved", notify(WLN_MOUSEMOVE)},
        {"picture activated", notify(WLN_PICTUREACTIVATE)},
        {"modified", notify(WLN_MODIFIED)},
        {"WM_SETFOCUS", send(WM_SETFOCUS)},
        {"WM_KILLFOCUS", send(WM_KILLFOCUS)},
        {"Ctrl+B typed", send(WM_KEYDOWN, 'B')},
        {"a character typed", send(WM_CHAR, 'x')},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        // A new control for each row, as every row is meant to end with its control destroyed.
        EventControl control;
        // The handler destroys the control at the first event of whatever kind, then returns into
        // control code whose window no longer exists. That return path is what the rows exercise.
        control.Answer([&](Notification) {
            DestroyWindow(control.Window());
            return 0;
        });
        // Held during every row, although only the 'B' row needs it to become Ctrl+B.
        const HeldKeys held{VK_CONTROL};
        row.Raise(control);
        // This also shows that the row really raised an event: without one the handler would not
        // have run and the control would still be alive.
        CHECK_FALSE(control.Alive());
        // No child may remain under the parent, neither the control nor a window made after it.
        CHECK(GetWindow(control.Parent().Handle(), GW_CHILD) == nullptr);
    }
}

namespace {

// The defaulted comparison lets a test compare whole vectors, so order, count and parameters are
// checked at once.
struct ToolMessage {
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    bool operator==(const ToolMessage&) const = default;
};

// Shared by all fake tools, and without a note of which window was told, so the tools are told
// apart by their message codes. A test clears it just before the step it examines.
std::vector<ToolMessage> toolMessages;

LRESULT CALLBACK RecordTool(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages below WM_USER are the system's, such as those sent at creation; leaving them out
    // keeps the lists to what the control itself sends.
    if (message >= WM_USER) toolMessages.push_back({message, wParam, lParam});
    return DefWindowProcW(window, message, wParam, lParam);
}

// A hidden child of a class of the test's own, registered at its first use.
HWND FakeWindow(HWND parent, const wchar_t* className, WNDPROC procedure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW known{};
    // A class name can be registered only once for an instance, so a second registration would
    // fail. It follows that the procedure given at the first use stays in force for that name.
    if (!GetClassInfoW(instance, className, &known)) {
        const WNDCLASSW windowClass{.lpfnWndProc = procedure, .hInstance = instance, .lpszClassName = className};
        REQUIRE(RegisterClassW(&windowClass));
    }
    // As a child, the fake is destroyed along with its parent and needs no cleanup in the tests.
    return CreateWindowExW(0, className, L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
}

// A window in the place of a tool window, which keeps the messages the control sends it.
HWND FakeTool(HWND parent) {
    return FakeWindow(parent, L"EventsFakeTool", RecordTool);
}

}  // namespace

TEST_CASE("the format at the caret and the horizontal offset reach the tool windows that are shown") {
    EventControl control;
    RtcControl& record = control.Control();
    // The fakes are put straight into the record's fields, where the control looks for its tool
    // windows.
    record.IconBar = FakeTool(control.Window());
    record.TabBar = FakeTool(control.Window());
    record.Ruler = FakeTool(control.Window());
    control.ToEngine(WLM_SETALIGNMENT, 2);
    control.ToEngine(WLM_SETSPACING, 1);
    control.ToEngine(WLM_SETCHARSTYLE, 5, RGB(0, 0, 255));
    // Setting the formats above may already have made the engine notify the control, so the list
    // starts anew before the notifications under test.
    toolMessages.clear();
    control.Notify(WLN_PARACHANGED);
    control.Notify(WLN_SPACINGCHANGED);
    control.Notify(WLN_CHARFORMATCHANGED);
    // Three notifications give four messages, because a character format has both a style and a
    // colour. The colour travels in lParam, the other values in wParam.
    const std::vector<ToolMessage> expected{
        {IBM_SETALIGNMENT, 2, 0}, {IBM_SETSPACING, 1, 0}, {IBM_SETSTYLE, 5, 0}, {IBM_SETCOLOR, 0, RGB(0, 0, 255)}};
    CHECK(toolMessages == expected);
    toolMessages.clear();
    control.Notify(WLN_HSCROLLED);
    // Two messages mean that the tab bar and the ruler are told, in that order, and the icon bar
    // is not. REQUIRE guards the indexing below.
    REQUIRE(toolMessages.size() == 2);
    CHECK(toolMessages[0].Message == TAM_SCROLL);
    CHECK(toolMessages[1].Message == RLM_SCROLL);
    toolMessages.clear();
    // Only the fields are cleared; the fake windows still exist and still record, so a message
    // sent to one of them would be noticed.
    record.IconBar = record.TabBar = record.Ruler = nullptr;
    control.Notify(WLN_PARACHANGED);
    control.Notify(WLN_HSCROLLED);
    CHECK(toolMessages.empty());
}

TEST_CASE("a page's header and footer events carry the page and page count over all rows, and the row") {
    EventControl control;
    RtcControl& record = control.Control();
    // As a print job leaves them, outside the preview.
    record.PrintPage = 8;
    record.PrintPageCount = 12;
    record.CurrentRow = 3;
    // The two events get different answers, so each one must come back from its own event.
    control.Answer([](Notification notification) { return notification.Code == RCN_PRINTHEADER ? 1 : 0; });
    control.Parent().TakeNotifications();
    CHECK(control.Notify(WLN_PRINTHEADER) == 1);
    CHECK(control.Notify(WLN_PRINTFOOTER) == 0);
    const Notifications expected{{EventControl::kId, RCN_PRINTHEADER}, {EventControl::kId, RCN_PRINTFOOTER}};
    CHECK(control.Parent().TakeNotifications() == expected);
    CHECK(control.Arguments() == std::vector<EventArgs>{{8, 12, 3}, {8, 12, 3}});
}

namespace {

// The engine's answers while its preview shows a page, and the row count of a bound grid.
LRESULT previewPagePosition = 0;
// A window procedure receives no context of the test's, so these values live at file level and are
// set for each row before the events are raised.
LRESULT gridRows = 0;
WNDPROC engineProcedure = nullptr;

// Fakes just the two answers that depend on a preview and passes everything else to the engine's
// real procedure. engineProcedure must therefore hold the replaced procedure before any other
// message arrives.
LRESULT CALLBACK PreviewingEngine(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WLM_ISPREVIEW) return 1;
    if (message == WLM_GETPAGEPOS) return previewPagePosition;
    return CallWindowProcW(engineProcedure, window, message, wParam, lParam);
}

LRESULT CALLBACK FakeGridProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == RCM_GRID_ROWCOUNT) return gridRows;
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND FakeGrid(HWND parent) {
    return FakeWindow(parent, L"EventsFakeGrid", FakeGridProcedure);
}

}  // namespace

TEST_CASE("during the preview a page's header and footer events count the page over all rows of a bound grid") {
    struct Case {
        const char* Name;
        bool Bound;
        LRESULT Rows;
        i32 Row;
        EventArgs Heard;  // page, page count, row
    };
    // The preview shows the second of three pages.
    const Case kCases[] = {
        {"row 3 of 4", true, 4, 3, {8, 12, 3}},
        {"no grid and no row", false, 0, 0, {2, 3, 0}},
        {"a grid without rows", true, 0, 2, {5, 3, 2}},
    };
    // With 3 pages to a row, row 3 of 4 has two rows before it: 2 * 3 + 2 = page 8, of 4 * 3 = 12.
    // Without a grid, page 2 of 3 stands as it is. With no rows counted, row 2 still moves the
    // page to 1 * 3 + 2 = 5, but the count stays 3.
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        EventControl control;
        RtcControl& record = control.Control();
        record.BoundGrid = row.Bound ? FakeGrid(control.Window()) : nullptr;
        record.CurrentRow = row.Row;
        gridRows = row.Rows;
        // The low word is the page counted from 0, the high word the number of pages: 1 and 3 mean
        // page 2 of 3.
        previewPagePosition = MAKELONG(1, 3);
        engineProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control.Engine(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PreviewingEngine)));
        control.Notify(WLN_PRINTHEADER);
        control.Notify(WLN_PRINTFOOTER);
        // The engine's own procedure is put back before the control goes out of scope, so the real
        // engine handles its window's destruction.
        SetWindowLongPtrW(control.Engine(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(engineProcedure));
        CHECK(control.Arguments() == std::vector<EventArgs>{row.Heard, row.Heard});
        // The computed numbers are also stored in the record, not merely passed to the parent.
        CHECK(record.PrintPage == row.Heard[0]);
        CHECK(record.PrintPageCount == row.Heard[1]);
    }
}

namespace {

// The name that the field-activated event carries; "(none)" for a null name.
std::wstring ActivatedName(EventControl& control) {
    std::wstring name;
    control.Answer([&](Notification) {
        // The first argument is the address of the name. It is read and copied during the event,
        // since the control blanks its arguments once the parent has answered.
        const auto* text = reinterpret_cast<const wchar_t*>(control.Control().EventArgs[0]);
        // An event that never came would leave the result empty, which differs from an event with
        // a null name.
        name = text ? text : L"(none)";
        return 0;
    });
    control.Notify(WLN_FIELDACTIVATE);
    return name;
}

}  // namespace

TEST_CASE("an activated field reaches the parent by its name in lower case, without braces") {
    EventControl control;
    control.FieldWithCaret(L"Customer City");
    CHECK(ActivatedName(control) == L"customer city");
    // Outside any field the event is still raised, but its name is null.
    control.Select(0, 0);
    CHECK(ActivatedName(control) == L"(none)");
    // One that the table does not know yet, as after a paste, is named as the engine names it.
    control.InsertField(77, L"{Pasted Name}");
    // Field 77 went in at column 0, where the selection above had left the caret, so going back
    // there puts the caret on it.
    REQUIRE(control.ToEngine(WLM_SETCARETPOS, 0, 0));
    CHECK(ActivatedName(control) == L"pasted name");
}

TEST_CASE("a real icon bar shows the alignment, spacing and style that the selection takes") {
    EventControl control;
    // Switching the property on makes the control create its icon bar; the handle read next is
    // null without it.
    control.SetProperty(RCP_TOOLBAR, true);
    const HWND iconBar = control.Control().IconBar;
    REQUIRE(iconBar);
    control.ToEngine(WLM_SETALIGNMENT, 3);
    control.ToEngine(WLM_SETSPACING, 2);
    control.Write(L"word");
    control.Select(0, 4);
    control.ToEngine(WLM_SETCHARSTYLE, 4, -1);
    // Waiting messages are handled first, so that the bar is up to date when it is asked.
    PumpMessages();
    CHECK(SendMessageW(iconBar, IBM_GETALIGNMENT, 0, 0) == 3);
    CHECK(SendMessageW(iconBar, IBM_GETSPACING, 0, 0) == 2);
    // Only the low byte of the answer is compared; higher bits do not matter here.
    CHECK((SendMessageW(iconBar, IBM_GETSTYLE, 0, 0) & 0xFF) == 4);
}
