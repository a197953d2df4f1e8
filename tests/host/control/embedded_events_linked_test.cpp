// An embedded control, the presentation of a report control: what the report engine hears of its messages and
// events, and what the control's parent no longer hears.
#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/fields/field_names.h"
#include "include/control_events.h"
#include "include/control_messages.h"
#include "include/designer.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/notification_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine_notifications.h"
#include "tests/edit/held_keys.h"
#include "tests/host/control/event_control.h"
#include "tests/support/report_grid.h"

namespace {

RtcCreateBlock EmbeddedBlock(bool headerFooter = false) {
    SmallReport::Fill();
    RtcCreateBlock block{};
    block.HeaderFooter = headerFooter;
    block.Embedded = TRUE;
    block.Columns = GridStandin().ColumnObject(1);
    block.ComputedFields = GridStandin().ComputeObject(1);
    return block;
}

// An embedded control over the small report, and the report engine's events from a mark on.
struct EmbeddedControl {
    explicit EmbeddedControl(bool headerFooter = false) : control(EmbeddedBlock(headerFooter)) { Mark(); }

    void Mark() {
        seen_ = GridStandin().EventCount();
        control.Parent().TakeNotifications();
    }
    // Those since the last mark, which moves past them.
    std::vector<GridEvent> Events() {
        std::vector<GridEvent> events;
        for (int i = seen_; i < GridStandin().EventCount(); ++i) events.push_back(GridStandin().Event(i));
        seen_ = GridStandin().EventCount();
        return events;
    }
    std::vector<WORD> EventNumbers() {
        std::vector<WORD> numbers;
        for (const GridEvent& event : Events()) numbers.push_back(event.Event);
        return numbers;
    }

    // A field named `name` at the caret, bound to `column` of the report (0: to none).
    void BoundField(const wchar_t* name, i16 column) {
        control.FieldWithCaret(name);
        const u32 id = RtcCaretObject(control.Control()).FieldId();
        REQUIRE(RtcFieldSetColumn(control.Control(), id, column, GridStandin().ColumnObject(column)) == 0);
        control.Control().Options.Set(ControlFlag::FieldsBound);
        Mark();
    }

    EventControl control;

private:
    int seen_ = 0;
};

}  // namespace

TEST_CASE("the report engine is offered every message of an embedded control first, and sees it again after") {
    EmbeddedControl embedded;
    const HWND window = embedded.control.Window();
    const int offered = GridStandin().MessageCount(GridLog::Offered);
    const int posted = GridStandin().MessageCount(GridLog::Posted);
    SendMessageW(window, RCM_CANUNDO, 3, 4);
    REQUIRE(GridStandin().MessageCount(GridLog::Offered) == offered + 1);
    REQUIRE(GridStandin().MessageCount(GridLog::Posted) == posted + 1);
    const GridMessage offer = GridStandin().Message(GridLog::Offered, offered);
    CHECK(offer.Window == window);
    CHECK(offer.Message == RCM_CANUNDO);
    CHECK(offer.WParam == 3);
    CHECK(offer.LParam == 4);
    CHECK(GridStandin().Message(GridLog::Posted, posted).Matched);

    SUBCASE("a message that the report takes answers -1 and reaches neither the control nor the post-call") {
        embedded.control.Write(L"text");
        GridStandin().TakeMessage(WM_GETTEXTLENGTH);
        const int before = GridStandin().MessageCount(GridLog::Posted);
        CHECK(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) == -1);
        CHECK(GridStandin().MessageCount(GridLog::Posted) == before);
    }
    // The fixture's checks find any memory of the control left behind.
    SUBCASE("a destruction that the report takes still takes the control down") {
        GridStandin().TakeMessage(WM_DESTROY);
        DestroyWindow(window);
        CHECK(RtcFromWindow(window) == nullptr);
    }
}

TEST_CASE("an embedded control raises its events through the report, and its parent hears none of them") {
    EmbeddedControl embedded;
    EventControl& control = embedded.control;
    control.Write(L"one two");
    control.Select(5, 0);
    control.Control().CurrentRow = 2;
    embedded.Mark();
    struct Case {
        WORD Code;
        WORD Event;
        std::vector<LPARAM> Args;
    };
    const Case kCases[] = {
        {WLN_KILLFOCUS, RCE_KILLFOCUS, {}},
        {WLN_SETFOCUS, RCE_SETFOCUS, {}},
        {WLN_HSCROLLED, RCE_CARETMOVED, {LOWORD(control.ToEngine(WLM_GETHSCROLLPOS))}},
        // The double click selects the word "two", and the caret ends at its end.
        {WLN_TEXTDBLCLK, RCE_DOUBLECLICKED, {7, 0, 2, 0}},
        // Outside a field the click names no field.
        {WLN_LBUTTONUP, RCE_CLICKED, {7, 0, 2, 0}},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Code);
        control.Notify(row.Code);
        const std::vector<GridEvent> events = embedded.Events();
        REQUIRE(events.size() == 1);
        CHECK(events[0].Event == row.Event);
        CHECK(events[0].Control == control.Window());
        for (size_t i = 0; i < row.Args.size(); ++i) CHECK(events[0].Args[i] == row.Args[i]);
        CHECK(events[0].FieldArgs == 0);
    }
    // The control window's own loss of the focus is the same event.
    SendMessageW(control.Window(), WM_KILLFOCUS, 0, 0);
    CHECK(embedded.EventNumbers() == std::vector<WORD>{RCE_KILLFOCUS});
    for (const WORD code : {WLN_LBUTTONDOWN, WLN_MOUSEMOVE, WLN_MODIFIED, WLN_RBUTTONUP, WLN_FILEEXISTS, WLN_FAILED}) {
        control.Notify(code);
    }
    CHECK(embedded.Events().empty());
    CHECK(control.Parent().TakeNotifications().empty());
}

TEST_CASE("a key reaches the report with its modifiers, which cannot claim it from the shortcuts") {
    EmbeddedControl embedded;
    EventControl& control = embedded.control;
    control.Write(L"bold");
    control.Select(0, 4);
    GridStandin().AnswerEvent(RCE_KEY, 1);
    embedded.Mark();
    {
        const HeldKeys held({VK_CONTROL});
        control.ToEngine(WM_KEYDOWN, 'B', 0);
        control.ToEngine(WM_KEYUP, 'B', 0);
    }
    const std::vector<GridEvent> events = embedded.Events();
    REQUIRE(events.size() == 1);
    CHECK(events[0].Event == RCE_KEY);
    CHECK(events[0].Args[0] == 'B');
    CHECK(events[0].Args[1] == 2);
    CHECK((control.ToEngine(WLM_GETCHARSTYLE) & 1) == 1);
}

TEST_CASE("a click into a bound field makes it current once, and the report may keep the click from being heard") {
    EmbeddedControl embedded;
    embedded.BoundField(L"City", SmallReport::kCity);
    EventControl& control = embedded.control;
    control.Control().CurrentRow = 3;
    control.Notify(WLN_LBUTTONUP);
    std::vector<GridEvent> events = embedded.Events();
    REQUIRE(events.size() == 2);
    CHECK(events[0].Event == RCE_FIELDCHANGED);
    CHECK(events[0].Args[0] == 3);
    CHECK(events[0].Args[1] == SmallReport::kCity);
    CHECK(events[0].FieldArgs == 1u << 1);
    CHECK(events[0].FieldChain == GridStandin().ColumnObject(1));
    CHECK(events[1].Event == RCE_CLICKED);
    CHECK(events[1].Args[0] == 2);
    CHECK(events[1].Args[2] == 3);
    CHECK(events[1].Args[3] == SmallReport::kCity);
    CHECK(events[1].FieldArgs == 1u << 3);
    CHECK(control.Control().CurrentField == SmallReport::kCity);

    // The same field again is no change; an activation of it is none either.
    control.Notify(WLN_LBUTTONUP);
    control.Notify(WLN_FIELDACTIVATE);
    CHECK(embedded.EventNumbers() == std::vector<WORD>{RCE_CLICKED});

    GridStandin().AnswerFieldCheck(SmallReport::kCity, 1);
    control.Notify(WLN_LBUTTONUP);
    CHECK(embedded.Events().empty());

    // Out of the field, the current field is none, and the report hears of the click again.
    control.Select(0, 0);
    control.Notify(WLN_LBUTTONUP);
    CHECK(embedded.EventNumbers() == std::vector<WORD>{RCE_CLICKED});
    CHECK(control.Control().CurrentField == 0);
    CHECK(control.Parent().TakeNotifications().empty());
}

TEST_CASE("an activated field of an embedded control tells the report of the field change, not the parent") {
    EmbeddedControl embedded;
    embedded.BoundField(L"Amount", SmallReport::kAmount);
    EventControl& control = embedded.control;
    control.Notify(WLN_FIELDACTIVATE);
    const std::vector<GridEvent> events = embedded.Events();
    REQUIRE(events.size() == 1);
    CHECK(events[0].Event == RCE_FIELDCHANGED);
    CHECK(events[0].Args[1] == SmallReport::kAmount);
    CHECK(control.Parent().TakeNotifications().empty());
    // A character typed into a field is news for the report; one typed elsewhere is not.
    control.Notify(WLN_CHAR);
    control.Select(0, 0);
    control.Notify(WLN_CHAR);
    CHECK(embedded.EventNumbers() == std::vector<WORD>{RCE_FIELDCHAR});
}

// Two events have a branch of their own for the parent: field activation in the designer, and a scroll while no
// rows are bound.
TEST_CASE("an embedded control tells the parent of an activation in the designer and of a scroll without rows") {
    DesignerContext designer{.Handle = 77};
    RtcCreateBlock block = EmbeddedBlock();
    block.Designer = &designer;
    EventControl control(block);
    control.FieldWithCaret(L"Amount");
    const int seen = GridStandin().EventCount();
    control.Parent().TakeNotifications();
    const size_t heard = control.Arguments().size();

    control.Notify(WLN_FIELDACTIVATE);
    control.Notify(WLN_AREASCROLLED);

    CHECK(control.Parent().TakeNotifications() ==
          Notifications{{EventControl::kId, RCN_FIELDACTIVATED}, {EventControl::kId, RCN_SCROLLED}});
    REQUIRE(control.Arguments().size() == heard + 2);
    const auto* name = reinterpret_cast<const wchar_t*>(control.Arguments()[heard][0]);
    CHECK(std::wstring(name ? name : L"") == L"amount");
    CHECK(GridStandin().EventCount() == seen);
}

TEST_CASE("a right click with the pop-up menu off gives the report the click's place, the row and the field") {
    EmbeddedControl embedded;
    embedded.BoundField(L"Name", SmallReport::kName);
    EventControl& control = embedded.control;
    control.Control().CurrentRow = 1;
    control.ToEngine(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 20));
    control.ToEngine(WM_RBUTTONUP, 0, MAKELPARAM(30, 20));
    std::vector<GridEvent> events;
    for (const GridEvent& event : embedded.Events()) {
        if (event.Event == RCE_RBUTTONDOWN) events.push_back(event);
    }
    REQUIRE(events.size() == 1);
    CHECK(events[0].Args[0] == 30);
    CHECK(events[0].Args[1] == 20);
    CHECK(events[0].Args[2] == 1);
    CHECK(events[0].FieldArgs == 1u << 3);
    CHECK(control.Parent().CountOf(RCN_RBUTTONDOWN) == 0);
}

namespace {

// The field's data after typing "x" into it and ending the edit; the engine keeps the edit open for a refused value.
std::wstring TypeIntoField(const EventControl& control) {
    const u32 id = RtcCaretObject(control.Control()).FieldId();
    REQUIRE(control.ToEngine(WLM_SETFIELDDATA, id, reinterpret_cast<LPARAM>(L"old")));
    REQUIRE(control.ToEngine(WLM_SETCARETPOS, 2, 0));
    control.ToEngine(WM_CHAR, L'x');
    control.ToEngine(WLM_ENDFIELDEDIT, 1);
    control.ToEngine(WM_KEYDOWN, VK_ESCAPE);
    const auto* text = reinterpret_cast<const wchar_t*>(control.ToEngine(WLM_LOCKFIELDTEXT, id, 0));
    std::wstring data = text ? text : L"";
    control.ToEngine(WLM_UNLOCKFIELDTEXT, id);
    return data;
}

}  // namespace

TEST_CASE("a value typed into a bound field of an embedded control is kept only where a column takes it") {
    SUBCASE("a plain control keeps what was typed") {
        EventControl control;
        control.FieldWithCaret(L"Name");
        CHECK(TypeIntoField(control) == L"x");
    }
    SUBCASE("a column that takes it keeps it in the report and in the field") {
        EmbeddedControl embedded;
        EventControl& control = embedded.control;
        control.Control().BoundGrid = GridStandin().CreateGridWindow(control.Parent().Handle());
        control.Control().CurrentRow = 2;
        embedded.BoundField(L"City", SmallReport::kCity);
        bool refused = false;
        SUBCASE("taken") {}
        SUBCASE("refused") {
            GridStandin().RefuseSetItem(SmallReport::kCity);
            refused = true;
        }
        // Either way the field ends up showing what the report holds.
        CHECK(TypeIntoField(control) == (refused ? L"Oslo" : L"x"));
        REQUIRE(GridStandin().SetItemCount() == 1);
        const GridSetItemCall call = GridStandin().SetItem(0);
        CHECK(call.Row == 2);
        CHECK(call.Column == SmallReport::kCity);
        CHECK(call.Flag1 == 1);
        CHECK(call.Flag2 == 0);
        CHECK(std::wstring(GridStandin().Value(2, SmallReport::kCity)) == (refused ? L"Oslo" : L"x"));
    }
    SUBCASE("a field bound to no column") {
        EmbeddedControl embedded;
        embedded.BoundField(L"Unbound", 0);
        CHECK(TypeIntoField(embedded.control) == L"old");
        CHECK(GridStandin().SetItemCount() == 0);
    }
    SUBCASE("a field that the table does not know") {
        EmbeddedControl embedded;
        EventControl& control = embedded.control;
        control.Write(L"ab");
        control.InsertField(60, L"{STRAY}");
        REQUIRE(control.ToEngine(WLM_SETCARETPOS, 2, 0));
        control.Control().Options.Set(ControlFlag::FieldsBound);
        CHECK(TypeIntoField(control) == L"old");
        CHECK(GridStandin().SetItemCount() == 0);
    }
}

TEST_CASE("an embedded control tells the report of its new size and unit") {
    EmbeddedControl embedded;
    EventControl& control = embedded.control;
    SetWindowPos(control.Window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    std::vector<GridEvent> events = embedded.Events();
    REQUIRE(events.size() == 1);
    CHECK(events[0].Event == RCE_SIZE);
    CHECK(events[0].Args[0] == SIZE_RESTORED);
    CHECK(events[0].Args[1] == 300);
    CHECK(events[0].Args[2] == 200);

    control.SetProperty(RCP_UNIT, 2540);
    CHECK(GridStandin().CallCount(GridCall::SetUnits) == 1);
    CHECK(GridStandin().LastArgument(GridCall::SetUnits) == 2540);

    // A report that refuses the size type hears nothing of the size.
    GridStandin().RefuseEventArg(0);
    SetWindowPos(control.Window(), nullptr, 0, 0, 250, 150, SWP_NOMOVE | SWP_NOZORDER);
    CHECK(embedded.Events().empty());
}

TEST_CASE("a plain control's size and unit are no business of a report") {
    EventControl control;
    SetWindowPos(control.Window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    control.SetProperty(RCP_UNIT, 2540);
    CHECK(GridStandin().EventCount() == 0);
    CHECK(GridStandin().CallCount(GridCall::SetUnits) == 0);
    CHECK(GridStandin().MessageCount(GridLog::Offered) == 0);
}

TEST_CASE("the report chooses the current field by its column, or the first of several that it accepts") {
    EmbeddedControl embedded;
    EventControl& control = embedded.control;
    const HWND window = control.Window();
    CHECK(SendMessageW(window, RCM_SETCURRENTFIELD, SmallReport::kCity, 2) == -1);
    CHECK(control.Control().CurrentField == 0);

    GridStandin().AnswerFieldCheck(SmallReport::kCity, 5);
    GridStandin().AnswerFieldCheck(SmallReport::kAmount, 6);
    CHECK(SendMessageW(window, RCM_SETCURRENTFIELD, static_cast<WPARAM>(-3) & 0xFFFF, 2) == 5);
    CHECK(control.Control().CurrentField == SmallReport::kCity);
    CHECK(control.Control().CurrentRow == 2);
    CHECK(GridStandin().LastArgument(GridCall::FieldFocus) == SmallReport::kCity);
    CHECK(SendMessageW(window, RCM_SETCURRENTFIELD, static_cast<WPARAM>(-1) & 0xFFFF, 1) == -1);
}

TEST_CASE(
    "an embedded control's preview prints with the report's margins, tells it of the pages and hands back the "
    "margins") {
    struct Case {
        bool Bound;           // to a report window of three rows
        bool HeadFootCloses;  // else the control closes it
    };
    Case row{};
    SUBCASE("without a bound report window the pages are the document's") {}
    SUBCASE("with one they count over its rows") {
        row.Bound = true;
    }
    SUBCASE("switching header and footer editing off closes it too") {
        row.HeadFootCloses = true;
    }
    EmbeddedControl embedded(row.HeadFootCloses);
    EventControl& control = embedded.control;
    RtcPrintSpec settings{};
    settings.MarginLeft = 1500;
    settings.MarginRight = 1300;
    settings.MarginTop = 1400;
    settings.MarginBottom = 1200;
    GridStandin().SetPrintSettings(settings);
    int rows = 0;
    if (row.Bound) {
        control.Control().BoundGrid = GridStandin().CreateGridWindow(control.Parent().Handle());
        rows = SmallReport::kRows;
    }
    const HWND window = control.Window();
    REQUIRE(SendMessageW(window, RCM_PREVIEW, 1, 0) == 1);
    REQUIRE(control.ToEngine(WLM_ISPREVIEW));
    const LRESULT offset = control.ToEngine(WLM_GETPRINTINGOFFSET);
    const LRESULT leftTop = control.ToEngine(WLM_GETLEFTTOPMARGINS);
    CHECK(LOWORD(leftTop) == std::max<WORD>(LOWORD(offset), 1500));
    CHECK(HIWORD(leftTop) == std::max<WORD>(HIWORD(offset), 1400));
    CHECK(GridStandin().LastArgument(GridCall::SetPreview) == 1);
    const LPARAM pages = HIWORD(control.ToEngine(WLM_GETPAGEPOS));
    const std::vector<GridEvent> events = embedded.Events();
    const auto start = std::ranges::find(events, RCE_PRINTSTART, &GridEvent::Event);
    REQUIRE(start != events.end());
    CHECK(start->Args[0] == (rows ? pages * rows : pages));

    // The header of each page shown is a page for the report; the footer is not.
    GridStandin().AnswerPrintPage(1, 9);
    CHECK(control.Notify(WLN_PRINTHEADER) == 9);
    CHECK(control.Notify(WLN_PRINTFOOTER) == 0);
    CHECK(embedded.EventNumbers() == std::vector<WORD>{RCE_PRINTPAGE});

    REQUIRE(SendMessageW(window, row.HeadFootCloses ? RCM_SHOWHEADFOOT : RCM_PREVIEW, 0, 0) == 1);
    REQUIRE_FALSE(control.ToEngine(WLM_ISPREVIEW));
    CHECK(GridStandin().LastArgument(GridCall::SetPreview) == 0);
    const i32* stored = GridStandin().StoredMargins();
    REQUIRE(stored);
    CHECK(stored[0] == LOWORD(leftTop));
    CHECK(stored[2] == HIWORD(leftTop));
    // The control's own settings are not the report's.
    CHECK(control.Control().Print.MarginLeft == 0);
    // Closing moved the focus; a header laid out for printing is the print job's to tell of.
    embedded.Events();
    CHECK(control.Notify(WLN_PRINTHEADER) == 0);
    CHECK(embedded.Events().empty());
}

TEST_CASE("with rows bound, a scroll is the report's news, and a stored edit brings the row back into the fields") {
    EmbeddedControl embedded;
    EventControl& control = embedded.control;
    control.Control().BoundGrid = GridStandin().CreateGridWindow(control.Parent().Handle());
    control.Control().CurrentRow = 1;
    embedded.BoundField(L"City", SmallReport::kCity);
    const u32 id = RtcCaretObject(control.Control()).FieldId();
    REQUIRE(control.ToEngine(WLM_SETFIELDDATA, id, reinterpret_cast<LPARAM>(L"typed")));

    control.Notify(WLN_AREASCROLLED);
    CHECK(embedded.EventNumbers() == std::vector<WORD>{RCE_SCROLLED});
    CHECK(control.Parent().TakeNotifications().empty());

    control.Notify(WLN_FIELDSTORED);
    const auto* text = reinterpret_cast<const wchar_t*>(control.ToEngine(WLM_LOCKFIELDTEXT, id, 0));
    const std::wstring data = text ? text : L"";
    control.ToEngine(WLM_UNLOCKFIELDTEXT, id);
    CHECK(data == L"Lyon");
}
