/*
 * Runs the exported paragraph dialog against an engine window and checks the tab table it writes
 * back. Most tests use a fake engine that answers queries with fixed values, serves the table from
 * a list and replaces that list when the dialog sets a new one. One test repeats the round trip on
 * a real engine. The dialog shows inches while the engine counts thousandths, and indents travel
 * in the same table as tab stops, as positions of their own kinds.
 */
#include "tools/dialogs/paragraph_dialog.h"

#include <algorithm>
#include <vector>

#include "base/global_memory.h"
#include "include/tab_table.h"
#include "resources/dialog_ids.h"
#include "tests/support/library.h"
#include "tests/tools/fake_engine.h"
#include "tests/view/engine_window.h"

namespace {

using Stops = std::vector<std::pair<TabKind, int>>;
using enum TabKind;

// The text area is 6000 wide, that is 6 inches, and right indents are measured back from it.
// Changes to Table before a run are what the dialog will find; after OK it holds what the dialog
// wrote.
struct Paragraph : FakeEngine {
    Paragraph() {
        Answer(WLM_GETTEXTAREA, MAKELONG(6000, 9000));
        Answer(WLM_GETWORDWRAP, TRUE);
        Answer(WLM_GETDEFAULTTAB, 500);
        // The dialog receives a global memory handle through the result pointer. Release gives up
        // ownership here, so the fake must not free the block afterwards.
        On[WLM_GETPARATABS] = [this](WPARAM, LPARAM result) {
            ParaTabBlock table{};
            for (const auto& [kind, position] : Table) table.Stops[table.Count++] = {0, position, kind, 0};
            *reinterpret_cast<HGLOBAL*>(result) = GlobalCopyOf<ParaTabBlock>({&table, 1}).Release();
            return TRUE;
        };
        // The block is read in full during the call, because it belongs to the sender and may be
        // gone after it.
        On[WLM_SETPARATABS] = [this](WPARAM, LPARAM argument) {
            const auto& table = *reinterpret_cast<const ParaTabBlock*>(argument);
            Table.clear();
            for (const TabStop& stop : std::span(table.Stops, table.Count)) Table.push_back({stop.Kind, +stop.Units});
            return TRUE;
        };
    }

    INT_PTR Run(const ModalDialog::Actions& actions) {
        ParagraphDlgBlock block{Window.Get()};
        const auto open = LibraryExport<decltype(ParagraphDialogBox)>("ParagraphDialogBox");
        return ModalDialog::Run([&] { return open(nullptr, &block); }, actions);
    }

    Stops Table;
};

}  // namespace

// The first line is relative to the left indent: 1000 - 250 = 750. The right indent is cut from
// 500.9 to 500 and taken from the width: 6000 - 500 = 5500. The unit after the number is accepted,
// and the default tab loses its sign.
TEST_CASE_FIXTURE(Paragraph, "The paragraph dialog turns indents into positions and back") {
    CHECK(Run([](const ModalDialog& dialog) {
              dialog.Type(IDC_PARA_LEFT, L"1");
              dialog.Type(IDC_PARA_FIRST_LINE, Local(L"-0,25"));
              dialog.Type(IDC_PARA_RIGHT, Local(L"0,5009 in"));
              dialog.Type(IDC_PARA_DEFAULT_TAB, L"-2");
              dialog.Click(IDC_PARA_ALIGN_CENTER);
              dialog.Click(IDOK);
          }) == TRUE);
    CHECK(Table == Stops{{LeftIndent, 1000}, {FirstLineIndent, 750}, {RightIndent, 5500}});
    CHECK(Last[WLM_SETALIGNMENT].first == 2);
    CHECK(Last[WLM_SETDEFAULTTAB].first == 2000);
    CHECK(Last[WLM_SETWORDWRAP].first == TRUE);
    CHECK(Last.contains(WLM_REFORMATALL));

    // Without this the messages of the first run would still be recorded, and the check that
    // Cancel writes nothing could not hold.
    Last.clear();
    CHECK(Run([](const ModalDialog& dialog) {
              CHECK(dialog.Text(IDC_PARA_FIRST_LINE) == Local(L"-0,250"));
              CHECK(dialog.Text(IDC_PARA_RIGHT) == Local(L"0,500"));
              dialog.Click(IDCANCEL);
          }) == FALSE);
    CHECK(!Last.contains(WLM_SETPARATABS));
}

TEST_CASE_FIXTURE(Paragraph, "Tab stops are added in order, once each, and deleted by their position") {
    // The table starts without indents, and as none is typed, none is written back.
    Table = {{Left, 1000}, {Right, 3000}, {Centre, 4000}};
    Run([](const ModalDialog& dialog) {
        dialog.Type(IDC_PARA_TABS, L"2");
        dialog.Click(IDC_PARA_TAB_DECIMAL);
        dialog.Click(IDC_PARA_ADD);
        // Once 2 is in the list it may not be added again, so the button goes grey while the same
        // text stands in the box.
        CHECK(!dialog.IsEnabled(IDC_PARA_ADD));
        // A million inches are 1,000,000,000 units, which still fits a signed 32-bit number.
        dialog.Type(IDC_PARA_TABS, L"1000000");
        dialog.Click(IDC_PARA_ADD);
        // The stop at 3 is a right tab while the chosen kind is still decimal; deleting goes by
        // position and disregards the kind.
        dialog.Type(IDC_PARA_TABS, L"3");
        dialog.Click(IDC_PARA_DELETE);
        dialog.Click(IDOK);
    });
    CHECK(Table == Stops{{Left, 1000}, {Decimal, 2000}, {Centre, 4000}, {Decimal, 1'000'000'000}});
}

// The limit is 255 entries, indents included. With 254 stops the three indents would make 257,
// which a count of one byte would turn into 1, so the table must end at 255.
TEST_CASE_FIXTURE(Paragraph, "A full list of tab stops takes no more, and its count never wraps") {
    for (int position = 1; position <= 254; ++position) Table.push_back({Left, position});
    Run([](const ModalDialog& dialog) {
        dialog.Type(IDC_PARA_TABS, L"5");
        CHECK(!dialog.IsEnabled(IDC_PARA_ADD));
        dialog.Type(IDC_PARA_LEFT, L"1");
        dialog.Click(IDOK);
    });
    CHECK(Table.size() == 255);

    // With the three indents the last tab stop that may be added fills the table exactly.
    Table.clear();
    // 251 stops, one added and three indents make 255, so Add is open for the first and closed for
    // the next.
    for (int position = 1; position <= 251; ++position) Table.push_back({Left, position});
    Run([](const ModalDialog& dialog) {
        dialog.Type(IDC_PARA_TABS, L"5");
        CHECK(dialog.IsEnabled(IDC_PARA_ADD));
        dialog.Click(IDC_PARA_ADD);
        dialog.Type(IDC_PARA_TABS, L"6");
        CHECK(!dialog.IsEnabled(IDC_PARA_ADD));
        // A click on the disabled button must add nothing, which is why the last entry is still
        // 5000 and not 6000.
        dialog.Click(IDC_PARA_ADD);
        dialog.Type(IDC_PARA_LEFT, L"1");
        dialog.Click(IDOK);
    });
    REQUIRE(Table.size() == 255);
    CHECK(Table.back() == std::pair{Left, 5000});
}

TEST_CASE("On a real engine the indents typed into the dialog become the caret paragraph's") {
    const EngineWindow engine;
    // Gives the real engine the fake one's measures, 1000 units to the inch and a width of 6000,
    // so the same typed indents give the same positions.
    engine.Send(WLM_SETUNITS, 1000);
    REQUIRE(engine.Send(WLM_GETUNITS) == 1000);
    engine.Send(WLM_SETTEXTAREA, 0, MAKELONG(6000, 9000));
    REQUIRE(LOWORD(engine.Send(WLM_GETTEXTAREA)) == 6000);

    ParagraphDlgBlock block{engine.Window()};
    const auto open = LibraryExport<decltype(ParagraphDialogBox)>("ParagraphDialogBox");
    CHECK(ModalDialog::Run([&] { return open(nullptr, &block); },
                           [](const ModalDialog& dialog) {
                               dialog.Type(IDC_PARA_LEFT, Local(L"1,000"));
                               dialog.Type(IDC_PARA_FIRST_LINE, Local(L"-0,250"));
                               dialog.Type(IDC_PARA_RIGHT, Local(L"0,500"));
                               dialog.Click(IDOK);
                           }) == TRUE);

    HGLOBAL handle = nullptr;
    REQUIRE(engine.Send(WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&handle)) == 1);
    // The handle now belongs to the test. The owner is declared before the view, so the view is
    // destroyed first and the memory is not freed under it.
    const UniqueGlobal owner(handle);
    const GlobalView<u8> bytes(handle);
    const auto* table = reinterpret_cast<const ParaTabBlock*>(bytes.Span().data());
    Stops stops;
    for (const TabStop& stop : std::span(table->Stops, table->Count)) stops.push_back({stop.Kind, +stop.Units});
    // The engine keeps its entries in its own order.
    std::ranges::sort(stops);
    // Pairs sort by kind before position, so the order is that of the kinds' values and not from
    // left to right.
    CHECK(stops == Stops{{LeftIndent, 1000}, {RightIndent, 5500}, {FirstLineIndent, 750}});
}

TEST_CASE_FIXTURE(
    Paragraph,
    "A selected stop takes the chosen kind, Delete removes the selected one, and a default tab shows positive") {
    Table = {{Left, 1000}, {Right, 3000}, {Centre, 4000}};
    Run([](const ModalDialog& dialog) {
        const HWND box = dialog.Item(IDC_PARA_TABS);
        // As a click in the box's list does it.
        const auto select = [&](int index) {
            // CB_SETCURSEL sends no CBN_SELCHANGE, as that notification is for the user's own
            // choices, so the test has to send it to the dialog itself.
            SetFocus(box);
            SendMessageW(box, CB_SETCURSEL, index, 0);
            SendMessageW(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDC_PARA_TABS, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(box));
        };
        select(1);
        CHECK(dialog.Text(IDC_PARA_TABS) == Local(L"3,000"));
        CHECK(IsDlgButtonChecked(dialog.Handle(), IDC_PARA_TAB_RIGHT));
        CHECK(dialog.IsEnabled(IDC_PARA_DELETE));
        // With a stop selected, choosing a kind changes that stop at once, without Add: the right
        // tab at 3000 becomes decimal.
        dialog.Click(IDC_PARA_TAB_DECIMAL);
        select(0);
        dialog.Click(IDC_PARA_DELETE);
        dialog.Type(IDC_PARA_DEFAULT_TAB, L"-1");
        // The typed -1 is rewritten as 1,000 when the field loses the focus, so the focus is moved
        // before the text is read.
        SetFocus(box);
        CHECK(dialog.Text(IDC_PARA_DEFAULT_TAB) == Local(L"1,000"));
        dialog.Click(IDOK);
    });
    CHECK(Table == Stops{{Decimal, 3000}, {Centre, 4000}});
}
