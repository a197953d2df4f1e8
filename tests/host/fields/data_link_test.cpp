// The fields bound to a report's columns: the binding, the rows they show, and what the report hears back.
#include <doctest/doctest.h>

#include <functional>
#include <string>
#include <string_view>

#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/window_classes.h"
#include "standin/shared/testing.h"
#include "tests/host/fields/bound_fields.h"
#include "tests/support/designer_control.h"
#include "tests/support/printers.h"

TEST_CASE("a plain control bound to a report shows its first row, and each row it scrolls to") {
    SharedReportControl control;
    CHECK(control.Call(Export::rtcScrollNextRow).Number == -1);
    CHECK(control.ShareData().Number == 1);
    CHECK(control.Send(RCM_GETROW) == 1);
    CHECK(FieldText(control, L"name") == L"Ann");
    CHECK(FieldText(control, L"CITY") == L"Lyon");

    struct Step {
        Export Operation;
        int Row;  // the argument of rtcScrollToRow
        int Answer;
        int Current;
        const wchar_t* Name;
    };
    const Step steps[] = {
        {Export::rtcScrollNextRow, 0, 2, 2, L"Bob"}, {Export::rtcScrollNextRow, 0, 3, 3, L"Cy"},
        {Export::rtcScrollNextRow, 0, 3, 3, L"Cy"},  {Export::rtcScrollPriorRow, 0, 2, 2, L"Bob"},
        {Export::rtcScrollToRow, 0, 1, 1, L"Ann"},   {Export::rtcScrollPriorRow, 0, 1, 1, L"Ann"},
        {Export::rtcScrollToRow, 9, 1, 3, L"Cy"},    {Export::rtcScrollToRow, -1, -1, 3, L"Cy"},
    };
    for (const Step& step : steps) {
        CAPTURE(static_cast<int>(step.Operation));
        CAPTURE(step.Row);
        const HostResult result = step.Operation == Export::rtcScrollToRow ? control.Call(step.Operation, step.Row)
                                                                           : control.Call(step.Operation);
        CHECK(result.Number == step.Answer);
        CHECK(control.Send(RCM_GETROW) == step.Current);
        CHECK(FieldText(control, L"Name") == step.Name);
    }
    // A plain control raises no report events.
    CHECK(GridEvents().empty());
}

TEST_CASE("the host's binding enters a field for every column, and none for the computed columns") {
    FilledReport report;
    PlainReportControl control;
    CHECK(control.ShareData().Number == 1);
    // The fields are not in the document, but the control and the engine know their names and values.
    CHECK(FieldText(control, L"Amount") == L"10");
    CHECK(FieldText(control, L"City") == L"Lyon");
    CHECK(control.Call(Export::rtcScrollNextRow).Number == 2);
    CHECK(FieldText(control, L"Amount") == L"20");
    // rtcInputFieldGetData adds a name it does not know: an empty field, not the total's value.
    CHECK(FieldText(control, L"Total") == L"");

    CHECK(control.Call(Export::rtctsShareData, kNull).Number == -1);
}

TEST_CASE("a report without columns binds only its computed columns, and the view paints again") {
    GridStandin().AddCompute(L"Total", 0, SmallReport::kWidth, {L"5"});
    EmbeddedReportControl control;
    InsertFields(control, {L"Total"});
    const RedrawWatch redraw(control.Engine());
    CHECK(control.Send(RCM_GRID_DATALOADED) == 1);
    CHECK(FieldText(control, L"Total") == L"5");
    CHECK(redraw.Last() == true);
}

TEST_CASE("an embedded control binds the fields of its document when the report's data is loaded") {
    BoundEmbeddedControl control;
    CHECK(control.LoadData() == 1);
    CHECK(control.Send(RCM_GETROW) == 1);
    CHECK(FieldText(control, L"Name") == L"Ann");
    CHECK(FieldText(control, L"Total") == L"10");
    CHECK(RowsChanged() == std::vector<LPARAM>{1});
    // The city has no field in the document, so the binding gave it none.
    CHECK(control.Send(RCM_GRID_HASOBJECT) == 0);

    CHECK(control.Call(Export::rtcScrollNextRow).Number == 2);
    CHECK(FieldText(control, L"Name") == L"Bob");
    CHECK(FieldText(control, L"Total") == L"30");
    CHECK(RowsChanged() == std::vector<LPARAM>{1, 2});
    // The same row again is no news; going to a row always is.
    CHECK(control.Call(Export::rtcScrollPriorRow).Number == 1);
    CHECK(control.Call(Export::rtcScrollPriorRow).Number == 1);
    CHECK(control.Call(Export::rtcScrollToRow, 1).Number == 1);
    CHECK(RowsChanged() == std::vector<LPARAM>{1, 2, 1, 1});
}

TEST_CASE("a report that answers its data-loaded message with 0 leaves the control unbound") {
    BoundEmbeddedControl control;
    GridStandin().AnswerDataLoaded(0);
    CHECK(control.LoadData() == 0);
    CHECK(control.Send(RCM_GETROW) == 0);
    // A new field shows that it has no value.
    CHECK(FieldText(control, L"Name") == L"??");
    CHECK(control.Call(Export::rtcScrollNextRow).Number == -1);
    CHECK(RowsChanged().empty());
}

TEST_CASE("the report's row focus shows the row before the one it names") {
    struct Case {
        int Focus;
        LRESULT Answer;
        int Current;
    };
    // The current row is 2 before each focus.
    const Case cases[] = {{3, 1, 2}, {2, 1, 1}, {1, 1, 1}, {0, 1, 1}, {4, -1, 2}, {-1, -1, 2}};
    for (const Case& row : cases) {
        CAPTURE(row.Focus);
        BoundEmbeddedControl control;
        REQUIRE(control.LoadData() == 1);
        REQUIRE(control.Call(Export::rtcScrollToRow, 2).Number == 1);
        const size_t events = RowsChanged().size();
        CHECK(control.Send(RCM_GRID_ROWFOCUS, 0, row.Focus) == row.Answer);
        CHECK(control.Send(RCM_GETROW) == row.Current);
        CHECK(FieldText(control, L"Name") == (row.Current == 1 ? L"Ann" : L"Bob"));
        CHECK(RowsChanged().size() == events + (row.Answer == 1 ? 1 : 0));
        GridStandin().Reset();
    }
    BoundEmbeddedControl refused;
    REQUIRE(refused.LoadData() == 1);
    GridStandin().RefuseRow(3);
    CHECK(refused.Send(RCM_GRID_ROWFOCUS, 0, 3) == -1);
    CHECK(refused.Send(RCM_GRID_ROWFOCUS, 0, 2) == 1);
}

TEST_CASE("after a retrieve the fields show what it left, stored into the row the report names") {
    BoundEmbeddedControl control;
    GridStandin().SetColumnText(SmallReport::kName, L"Dee");
    GridStandin().AnswerRetrieve(2);
    // Without a binding the retrieve binds quietly first: the report hears of no first row.
    CHECK(control.Send(RCM_GRID_RETRIEVED, 0, 77) == 2);
    CHECK(GridStandin().LastArgument(GridCall::RetrieveStatus) == 77);
    CHECK(control.Send(RCM_GETROW) == 2);
    CHECK(FieldText(control, L"Name") == L"Dee");
    CHECK(std::wstring(GridStandin().Value(2, SmallReport::kName)) == L"Dee");
    REQUIRE(GridStandin().SetItemCount() == 1);
    const GridSetItemCall call = GridStandin().SetItem(0);
    CHECK(call.Row == 2);
    CHECK(call.Column == SmallReport::kName);
    CHECK(call.Flag1 == 0);
    CHECK(call.Flag2 == 1);
    CHECK(call.Columns == GridStandin().ColumnObject(1));
    // The total is bound to no column: the retrieve left it nothing.
    CHECK(FieldText(control, L"Total") == L"??");
    CHECK(RowsChanged() == std::vector<LPARAM>{2});

    GridStandin().AnswerRetrieve(-1);
    CHECK(control.Send(RCM_GRID_RETRIEVED) == -1);
    CHECK(control.Send(RCM_GETROW) == 2);
}

TEST_CASE("a value set for a bound field goes into the report's current row") {
    BoundEmbeddedControl control;
    REQUIRE(control.LoadData() == 1);
    REQUIRE(control.Call(Export::rtcScrollToRow, 3).Number == 1);
    std::wstring value = L"Zoe";
    const u32 name = FieldIdOf(control, L"Name");
    CHECK(control.Send(RCM_SETFIELDVALUE, name, reinterpret_cast<LPARAM>(value.c_str())) == 0);
    CHECK(std::wstring(GridStandin().Value(3, SmallReport::kName)) == L"Zoe");
    REQUIRE(GridStandin().SetItemCount() == 1);
    CHECK(GridStandin().SetItem(0).Flag1 == 0);
    CHECK(GridStandin().SetItem(0).Flag2 == 0);
    // A field that no column feeds stores nothing.
    CHECK(control.Send(RCM_SETFIELDVALUE, FieldIdOf(control, L"Total"), reinterpret_cast<LPARAM>(L"1")) == 0);
    CHECK(control.Send(RCM_SETFIELDVALUE, 999, reinterpret_cast<LPARAM>(L"1")) == 0);
    // Nor does a message without a value.
    CHECK(control.Send(RCM_SETFIELDVALUE, name, 0) == 0);
    CHECK(GridStandin().SetItemCount() == 1);
}

TEST_CASE("a report without rows leaves every field saying it has no value") {
    BoundEmbeddedControl control;
    REQUIRE(control.LoadData() == 1);
    CHECK(control.Send(RCM_GRID_ROWDELETED) == 0);
    CHECK(control.Send(RCM_GETROW) == 0);
    CHECK(FieldText(control, L"Name") == L"??");
    CHECK(FieldText(control, L"Total") == L"??");
    CHECK(RowsChanged() == std::vector<LPARAM>{1, 0});
    CHECK(control.Send(RCM_GRID_ISCURRENTROW, 0, 0) == 1);

    REQUIRE(control.Call(Export::rtcScrollToRow, 2).Number == 1);
    GridStandin().AnswerRowCount(0);
    CHECK(control.Send(RCM_SCROLLTOROW, 0, 3) == 0);
    CHECK(control.Send(RCM_GETROW) == 0);
    CHECK(FieldText(control, L"Name") == L"??");
}

TEST_CASE("the report's refresh gives every part's fields their column's attributes, and a fixed column its width") {
    constexpr u16 kEnabledInput = 0x24;
    constexpr u16 kEnabled = 0x20;
    constexpr u16 kFixedWidth = 0x80;
    constexpr u16 kTableField = 0x08;  // the engine's own mark of a field that shows its table's data
    GridControls& grid = GridStandin();
    grid.AddColumn(L"Name", kEnabledInput | kFixedWidth, 2500);
    grid.AddColumn(L"City", kEnabled, 2500);
    grid.AddRow({L"Ann", L"Lyon"});
    EmbeddedReportControl control([](RtcCreateBlock& block) { block.HeaderFooter = TRUE; });
    InsertFields(control, {L"Name", L"City"});
    REQUIRE(FieldIdOf(control, L"City") != 0);
    const LRESULT widthBefore = SendMessageW(control.Engine(), WLM_GETFIELDWIDTH, 0, 0);
    REQUIRE(control.Send(RCM_GRID_DATALOADED) == 1);
    control.Send(RCM_PARTFOOTER);

    CHECK(control.Send(RCM_GRID_REFRESH) == 0);
    CHECK(control.Send(RCM_GETPARTRAW) == 2);
    control.Send(RCM_PARTBODY);
    REQUIRE(FieldIdOf(control, L"Name") != 0);
    CHECK(SendMessageW(control.Engine(), WLM_GETFIELDWIDTH, 0, 0) == 2500);
    CHECK((SendMessageW(control.Engine(), WLM_GETOBJECTFLAGS, 0, 0) & 0xFF) ==
          (kEnabledInput | kFixedWidth | kTableField));
    REQUIRE(FieldIdOf(control, L"City") != 0);
    CHECK(SendMessageW(control.Engine(), WLM_GETFIELDWIDTH, 0, 0) == widthBefore);
    CHECK((SendMessageW(control.Engine(), WLM_GETOBJECTFLAGS, 0, 0) & 0xFF) == (kEnabled | kTableField));
}

TEST_CASE("the report's questions about rows and the field at the caret") {
    BoundEmbeddedControl control;
    REQUIRE(control.LoadData() == 1);
    REQUIRE(control.Call(Export::rtcScrollToRow, 3).Number == 1);
    for (const UINT message : {RCM_GRID_GETROW, RCM_GRID_1334, RCM_GRID_1336}) CHECK(control.Send(message) == 3);
    CHECK(control.Send(RCM_GRID_ISCURRENTROW, 0, 3) == 1);
    CHECK(control.Send(RCM_GRID_ISCURRENTROW, 0, 2) == 0);
    CHECK(control.Send(RCM_GRID_GETWINDOW) == reinterpret_cast<LRESULT>(control.Window));
    for (const UINT refused : {RCM_GRID_1343, RCM_GRID_1344, RCM_GRID_1345}) CHECK(control.Send(refused) == -1);
    // Only the number of rows the report has, here 3, counts against the current row.
    GridStandin().AnswerRowCount(1);
    CHECK(control.Send(RCM_3114) == 2);
    GridStandin().AnswerRowCount(3);
    CHECK(control.Send(RCM_3114) == 1);

    // The report sees the row it synchronised to as the first.
    CHECK(control.Send(RCM_GRID_SYNCROW_1308) == 0);
    CHECK(control.Send(RCM_GETROW) == 1);
    CHECK(FieldText(control, L"Name") == L"Ann");

    REQUIRE(FieldIdOf(control, L"Name") != 0);
    CHECK(control.Send(RCM_GRID_FIELDINFO, 0) == SmallReport::kName);
    const auto* name = reinterpret_cast<const wchar_t*>(control.Send(RCM_GRID_FIELDINFO2, 1));
    REQUIRE(name);
    CHECK(std::wstring(name) == L"name");
    CHECK(control.Send(RCM_GRID_FIELDINFO, 2) == 0);
    // The total is no column's.
    REQUIRE(FieldIdOf(control, L"Total") != 0);
    CHECK(control.Send(RCM_GRID_FIELDINFO, 0) == 0);

    CHECK(control.Send(RCM_GRID_HASOBJECT) == 0);
    GridStandin().AcceptObject(GridStandin().ColumnObject(SmallReport::kAmount));
    CHECK(control.Send(RCM_GRID_HASOBJECT) == 1);
}

TEST_CASE("numbers of the report's range that no message names go to the default procedure") {
    BoundEmbeddedControl control;
    const int passed = GridStandin().MessageCount(GridLog::Passed);
    for (const UINT unnamed : {1324u, 1331u, 1342u, 1350u, 1356u}) CHECK(control.Send(unnamed, 1, 2) == 0);
    CHECK(GridStandin().MessageCount(GridLog::Passed) == passed);
    // What the control only passes on reaches the report engine with its arguments.
    control.Send(RCM_GRID_1321, 5, 6);
    const GridMessage last = GridMessages(GridLog::Passed).back();
    CHECK(last.Message == RCM_GRID_1321);
    CHECK(last.WParam == 5);
    CHECK(last.LParam == 6);
}

namespace {

// The colour index of each field of the document's RTF, in order: the \cf of its instruction.
std::vector<int> FieldColours(HostControl& control) {
    const std::wstring rtf = control.Call(Export::rtcCopyRTF, 0).Text.value_or(L"");
    std::vector<int> colours;
    for (size_t at = rtf.find(L"\\fldinst"); at != std::wstring::npos; at = rtf.find(L"\\fldinst", at + 1)) {
        const size_t colour = rtf.find(L"\\cf", at);
        REQUIRE(colour != std::wstring::npos);
        colours.push_back(std::stoi(rtf.substr(colour + 3)));
    }
    return colours;
}

}  // namespace

TEST_CASE("a value the report shows in a colour colours every occurrence of its field") {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr int kRedIndex = 5;  // in the colour table of a new document
    FilledReport report;
    EmbeddedReportControl control;
    GridStandin().SetColumnColor(SmallReport::kName, kRed);
    for (const wchar_t* name : {L"Name", L"Total", L"Name"}) {
        InsertFields(control, {name});
        REQUIRE(SendMessageW(control.Engine(), WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L" and ")));
    }
    REQUIRE(FieldColours(control) == std::vector<int>{0, 0, 0});
    REQUIRE(control.Send(RCM_GRID_DATALOADED) == 1);
    CHECK(FieldColours(control) == std::vector<int>{kRedIndex, 0, kRedIndex});
    // The caret is left at the start with nothing selected.
    CHECK(control.Call(Export::rtcSelectedLength).Number == 0);
    CHECK(control.Call(Export::rtcSelectedLine).Number == 1);
    CHECK(control.Call(Export::rtcSelectedColumn).Number == 1);
}

TEST_CASE("a value longer than a field holds shows as much of it as fits, not the row before's") {
    constexpr size_t kFieldHolds = 8191;
    const std::wstring longer(kFieldHolds + 500, L'x');
    GridControls& grid = GridStandin();
    grid.AddColumn(L"Name", 0, 1500);
    grid.AddRow({L"Ann"});
    grid.AddRow({longer.c_str()});
    grid.AddCompute(L"Total", 0, 1500, {L"1", longer.c_str()});
    for (const bool embedded : {false, true}) {
        CAPTURE(embedded);
        PlainReportControl plain;
        EmbeddedReportControl inReport;
        HostControl& control = embedded ? static_cast<HostControl&>(inReport) : plain;
        InsertFields(control, {L"Name", L"Total"});
        REQUIRE((embedded ? inReport.Send(RCM_GRID_DATALOADED) : plain.ShareData().Number) == 1);
        REQUIRE(control.Call(Export::rtcScrollNextRow).Number == 2);
        CHECK(FieldText(control, L"Name") == longer.substr(0, kFieldHolds));
        if (embedded) CHECK(FieldText(control, L"Total") == longer.substr(0, kFieldHolds));
    }
}

TEST_CASE("a binding that fails, and a row copy from a report without rows, leave the view painting") {
    SUBCASE("no rows") {
        SharedReportControl control;
        REQUIRE(control.ShareData().Number == 1);
        GridStandin().AnswerRowCount(0);
        const RedrawWatch redraw(control.Engine());
        CHECK(control.Call(Export::rtcScrollNextRow).Number == 0);
        CHECK(redraw.Last() == true);
        CHECK(control.Send(RCM_GETROW) == 0);
    }
    SUBCASE("a field that cannot be entered") {
        FilledReport report;
        bool bound = false;
        for (int nth = 1; nth <= 20 && !bound; ++nth) {
            CAPTURE(nth);
            PlainReportControl control;
            const RedrawWatch redraw(control.Engine());
            SharedStandin().FailAllocation(nth);
            const LRESULT answer = control.Send(RCM_SHAREDATA);
            bound = SharedStandin().AllocationFailurePending();
            SharedStandin().Reset();
            CHECK(answer == (bound ? 1 : -1));
            CHECK(redraw.Last() == true);
        }
        CHECK(bound);
    }
}

TEST_CASE("the host's requests to show the current row again and to refresh the fields") {
    BoundEmbeddedControl control;
    REQUIRE(control.LoadData() == 1);
    REQUIRE(control.Call(Export::rtcScrollToRow, 2).Number == 1);
    const u32 name = FieldIdOf(control, L"Name");
    // A value stored behind the field's back shows once the host asks for its row again.
    REQUIRE(control.Send(RCM_SETFIELDVALUE, name, reinterpret_cast<LPARAM>(L"Dot")) == 0);
    REQUIRE(SendMessageW(control.Engine(), WLM_SETFIELDDATA, name, reinterpret_cast<LPARAM>(L"old")) == 1);
    CHECK(control.Send(RCM_ROWTOFIELDS, 0, 3) == 0);
    CHECK(FieldText(control, L"Name") == L"old");
    CHECK(control.Send(RCM_ROWTOFIELDS, 0, 2) == 0);
    CHECK(FieldText(control, L"Name") == L"Dot");
    // A refresh goes to the current row again, which the report hears of.
    const size_t events = RowsChanged().size();
    CHECK(control.Send(RCM_REFRESHFIELDS) == 0);
    CHECK(RowsChanged().size() == events + 1);
    CHECK(RowsChanged().back() == 2);
}

namespace {

// The editor that the engine opens over a field when a character is typed on it; null while none is shown.
HWND ShownFieldEditor(HWND engine) {
    const HWND editor = FindWindowExW(engine, nullptr, kFieldEditorClass, nullptr);
    return editor && IsWindowVisible(editor) ? editor : nullptr;
}

// Types `text` on the field at the caret as the user does, into the editor that the first character opens. The
// editor, which is still open.
HWND StartTypingIntoField(HWND engine, std::wstring_view text) {
    SendMessageW(engine, WM_CHAR, text.front(), 0);
    const HWND editor = ShownFieldEditor(engine);
    REQUIRE(editor);
    for (const wchar_t character : text.substr(1)) SendMessageW(editor, WM_CHAR, character, 0);
    return editor;
}

// The same, ended by Return in the editor.
void TypeIntoField(HWND engine, std::wstring_view text) {
    const HWND editor = StartTypingIntoField(engine, text);
    SendMessageW(editor, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageW(editor, WM_KEYUP, VK_RETURN, 0);
}

}  // namespace

TEST_CASE(
    "a value typed into a bound field goes into the report's row, and one the report refuses stays in the editor") {
    BoundEmbeddedControl control;
    REQUIRE(control.LoadData() == 1);
    REQUIRE(control.Call(Export::rtcScrollToRow, 2).Number == 1);
    const HWND engine = control.Engine();
    REQUIRE(FieldIdOf(control, L"Name") != 0);

    TypeIntoField(engine, L"Zoe");
    CHECK_FALSE(ShownFieldEditor(engine));
    CHECK(std::wstring(GridStandin().Value(2, SmallReport::kName)) == L"Zoe");
    CHECK(FieldText(control, L"Name") == L"Zoe");
    REQUIRE(GridStandin().SetItemCount() == 1);
    CHECK(GridStandin().SetItem(0).Row == 2);
    CHECK(GridStandin().SetItem(0).Flag1 == 1);
    CHECK(GridStandin().SetItem(0).Flag2 == 0);

    GridStandin().RefuseSetItem(SmallReport::kName);
    REQUIRE(FieldIdOf(control, L"Name") != 0);
    TypeIntoField(engine, L"Max");
    const HWND editor = ShownFieldEditor(engine);
    CHECK(editor);
    CHECK(GridStandin().SetItemCount() == 2);
    CHECK(std::wstring(GridStandin().Value(2, SmallReport::kName)) == L"Zoe");
    // Escape gives the value up, and the field shows what the report holds.
    if (editor) SendMessageW(editor, WM_KEYDOWN, VK_ESCAPE, 0);
    CHECK_FALSE(ShownFieldEditor(engine));
    CHECK(FieldText(control, L"Name") == L"Zoe");
}

TEST_CASE("the report's request to accept the field's text ends the edit in the field at the caret") {
    BoundEmbeddedControl control;
    REQUIRE(control.LoadData() == 1);
    const HWND engine = control.Engine();
    REQUIRE(FieldIdOf(control, L"Name") != 0);
    StartTypingIntoField(engine, L"Zoe");
    CHECK(control.Send(RCM_GRID_ACCEPTFIELD) == 0);
    CHECK_FALSE(ShownFieldEditor(engine));
    CHECK(std::wstring(GridStandin().Value(1, SmallReport::kName)) == L"Zoe");
    // Outside a field there is nothing to accept: Return would break the line.
    SendMessageW(engine, WLM_GOTODOCEND, 0, 0);
    REQUIRE(SendMessageW(engine, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L" end")));
    REQUIRE(SendMessageW(engine, WLM_GETRUNTYPE, 0, 0) < 10);
    const int lines = control.Call(Export::rtcLineCount).Number;
    CHECK(control.Send(RCM_GRID_ACCEPTFIELD) == 0);
    CHECK(control.Call(Export::rtcLineCount).Number == lines);
}

TEST_CASE("in the designer the binding names the computed columns' fields and keeps the designer's records") {
    FilledReport report;
    DesignerControl control({}, [](RtcCreateBlock& block) {
        block.Columns = GridStandin().ColumnObject(1);
        block.ComputedFields = GridStandin().ComputeObject(1);
    });
    REQUIRE(control.Call(Export::rtcInputFieldInsert, L"Total").Number == 1);
    const RtcComputeBlock designed{.Name = L"Total", .Expression = L"amount * 2", .Spare = {}, .Extra = L"note"};
    REQUIRE(SendMessageW(control.Window(), RCM_SETFIELDRECORD, 0, reinterpret_cast<LPARAM>(&designed)) == 0);
    // A second binding replaces nothing it made in the first.
    for (int binding = 1; binding <= 2; ++binding) {
        CHECK(SendMessageW(control.Window(), RCM_SHAREDATA, 0, 0) == 1);
        CHECK(control.Call(Export::rtcInputFieldGetData, L"Total").Text == L"10");
    }
}

TEST_CASE("data loaded while the preview is open paints the previewed page again at once") {
    UsePrinter(kPrinter600);
    BoundEmbeddedControl control;
    REQUIRE(control.Call(Export::rtcPreview, 1).Number == 1);
    const HWND frame = FindWindowExW(control.Engine(), nullptr, kPreviewClass, nullptr);
    const HWND page = frame ? FindWindowExW(frame, nullptr, kPreviewMonitorClass, nullptr) : nullptr;
    REQUIRE(page);
    UpdateWindow(page);
    int paints = 0;
    const Intercept watch(page, [&paints](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_PAINT) ++paints;
        return std::nullopt;
    });
    REQUIRE(control.LoadData() == 1);
    CHECK(paints == 1);
    CHECK(FieldText(control, L"Name") == L"Ann");
}

namespace {

void DestroyControl(void* window) {
    DestroyWindow(static_cast<HWND>(window));
}

}  // namespace

TEST_CASE("a report that takes the control down while it hears of a row ends the request there") {
    struct Case {
        const char* Request;
        std::function<void(BoundEmbeddedControl&)> Send;
    };
    const Case cases[] = {
        {"data loaded", [](BoundEmbeddedControl& control) { control.LoadData(); }},
        {"next row", [](BoundEmbeddedControl& control) { control.Call(Export::rtcScrollNextRow); }},
        {"next page", [](BoundEmbeddedControl& control) { control.Call(Export::rtcScrollNextPage); }},
        {"row focus", [](BoundEmbeddedControl& control) { control.Send(RCM_GRID_ROWFOCUS, 0, 3); }},
        {"retrieve",
         [](BoundEmbeddedControl& control) {
             GridStandin().AnswerRetrieve(2);
             control.Send(RCM_GRID_RETRIEVED);
         }},
        {"row deleted", [](BoundEmbeddedControl& control) { control.Send(RCM_GRID_ROWDELETED); }},
        {"first row", [](BoundEmbeddedControl& control) { control.Send(RCM_GRID_SYNCROW_1308); }},
    };
    for (const Case& row : cases) {
        CAPTURE(row.Request);
        BoundEmbeddedControl control;
        if (std::string_view(row.Request) != "data loaded") REQUIRE(control.LoadData() == 1);
        GridStandin().OnEvent(RCE_ROWCHANGED, DestroyControl, control.Window);
        row.Send(control);
        CHECK_FALSE(IsWindow(control.Window));
        GridStandin().Reset();
    }
}
