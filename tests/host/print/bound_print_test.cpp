// Printing a document bound to a report's rows: once for each row, with that row's values in the fields, the pages
// counted over all rows, and the report told of each page when the control is its presentation.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/engine/field_messages.h"
#include "include/engine/page_messages.h"
#include "resources/control_print_ids.h"
#include "tests/edit/held_keys.h"
#include "tests/host/fields/bound_fields.h"
#include "tests/host/print/printing_control.h"
#include "tests/support/printed_pages.h"
#include "tests/support/printers.h"

namespace {

// Two pages, each ending with the row's name.
void MakeNamedPages(HostControl& control) {
    const HWND engine = control.Engine();
    for (int page = 1; page <= 2; ++page) {
        if (page > 1) REQUIRE(SendMessageW(engine, WLM_BREAKATLINEEND, 0, 0));
        const std::wstring line = L"page " + std::to_wstring(page) + L" for ";
        REQUIRE(SendMessageW(engine, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())));
        InsertFields(control, {L"Name"});
    }
    REQUIRE(SendMessageW(engine, WLM_SETCARETPOS, 0, 0));
    REQUIRE(SendMessageW(engine, WLM_TOGGLEPAGEBREAK, 0, 0) == 1);
}

// The name of the small report's rows that each printed page shows.
std::vector<std::string> NamesPrinted(const PrinterTray& tray) {
    std::vector<std::string> names;
    for (const std::string& page : PrintedPages(tray.Take())) {
        std::string name = "(none)";
        for (const char* row : {"Ann", "Bob", "Cy"}) {
            if (page.find(std::string("for ") + row) != std::string::npos) name = row;
        }
        names.push_back(name);
    }
    return names;
}

std::vector<LPARAM> EventArguments(WORD event) {
    std::vector<LPARAM> arguments;
    for (const GridEvent& each : GridEvents(event)) arguments.push_back(each.Args[0]);
    return arguments;
}

using Names = std::vector<std::string>;

BOOL CALLBACK NoteProgressDialog(HWND window, LPARAM found) {
    if (GetDlgItem(window, IDC_CONTROL_PRINT_PROGRESS)) *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

// Whether a cancel dialog of a print job is open in this thread.
bool CancelDialogShown() {
    bool found = false;
    EnumThreadWindows(GetCurrentThreadId(), NoteProgressDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The report's settings: one copy, without a cancel dialog.
RtcPrintSpec ReportSettings(i16 copies = 1, BOOL collate = TRUE) {
    RtcPrintSpec print{};
    print.Copies = copies;
    print.Collate = collate;
    print.NoCancelDialog = TRUE;
    print.MarginLeft = print.MarginRight = print.MarginTop = print.MarginBottom = 1000;
    return print;
}

// The report's presentation, its data loaded, showing the second row.
struct PrintedReport : FilledReport, EmbeddedReportControl {
    PrintedReport() {
        MakeNamedPages(*this);
        REQUIRE(Send(RCM_GRID_DATALOADED) == 1);
        REQUIRE(Call(Export::rtcScrollToRow, 2).Number == 1);
        GridStandin().SetPrintSettings(ReportSettings());
    }
};

}  // namespace

TEST_CASE("the report's presentation prints each row's pages with its values and tells the report of each page") {
    const PrinterTray tray;
    PrintedReport control;
    CHECK(control.Call(Export::rtcPageCount).Number == 6);
    const PageWatch watch(control.Engine());
    CHECK(control.Send(RCM_GRID_PRINT) == 0);
    CHECK(NamesPrinted(tray) == Names{"Ann", "Ann", "Bob", "Bob", "Cy", "Cy"});
    CHECK(watch.Pages() == std::vector<int>{1, 2, 1, 2, 1, 2});
    CHECK(EventArguments(RCE_PRINTSTART) == std::vector<LPARAM>{6});
    CHECK(EventArguments(RCE_PRINTPAGE) == std::vector<LPARAM>{1, 2, 3, 4, 5, 6});
    CHECK(GridEvents(RCE_PRINTEND).size() == 1);
    CHECK(GridStandin().CallCount(GridCall::PrintEnd) == 1);
    CHECK(GridStandin().CallCount(GridCall::PrintDone) == 1);
    // The row shown before is shown again.
    CHECK(control.Send(RCM_GETROW) == 2);
    CHECK(FieldText(control, L"Name") == L"Bob");
    // The report's margins give the page.
    CHECK(LOWORD(SendMessageW(control.Engine(), WLM_GETLEFTTOPMARGINS, 0, 0)) == 1000);
}

TEST_CASE("a plain control bound to a report prints each row's pages, and tells no report") {
    const PrinterTray tray;
    FilledReport report;
    PlainReportControl control;
    MakeNamedPages(control);
    REQUIRE(control.ShareData().Number == 1);
    CHECK(control.Call(Export::rtcPrint, 1, kNull, kNull, 0).Number == 1);
    CHECK(NamesPrinted(tray) == Names{"Ann", "Ann", "Bob", "Bob", "Cy", "Cy"});
    CHECK(GridEvents().empty());
    CHECK(control.Send(RCM_GETROW) == 1);
}

TEST_CASE("collated copies each start again with the first row, and copies of a page show its own row") {
    const PrinterTray tray;
    struct Case {
        BOOL Collate;
        Names Printed;
    };
    const Case cases[] = {
        {TRUE, {"Ann", "Ann", "Bob", "Bob", "Cy", "Cy", "Ann", "Ann", "Bob", "Bob", "Cy", "Cy"}},
        {FALSE, {"Ann", "Ann", "Ann", "Ann", "Bob", "Bob", "Bob", "Bob", "Cy", "Cy", "Cy", "Cy"}},
    };
    for (const Case& row : cases) {
        CAPTURE(row.Collate);
        PrintedReport control;
        GridStandin().SetPrintSettings(ReportSettings(2, row.Collate));
        CHECK(control.Send(RCM_GRID_PRINT) == 0);
        CHECK(NamesPrinted(tray) == row.Printed);
        GridStandin().Reset();
    }
}

TEST_CASE("a page that the report answers with non-zero is left out, and the rows go on") {
    const PrinterTray tray;
    PrintedReport control;
    GridStandin().AnswerPrintPage(3, 1);
    CHECK(control.Send(RCM_GRID_PRINT) == 0);
    CHECK(NamesPrinted(tray) == Names{"Ann", "Ann", "Bob", "Cy", "Cy"});
    CHECK(EventArguments(RCE_PRINTPAGE) == std::vector<LPARAM>{1, 2, 3, 4, 5, 6});
}

TEST_CASE("the report's printer context is the control's to delete, unless the report prints into its own job") {
    const PrinterTray tray;
    PrintedReport control;
    const HDC printer = CreateDCW(L"WINSPOOL", kPrinter600, nullptr, nullptr);
    REQUIRE(printer);
    GridStandin().AnswerPrint(printer);
    CHECK(control.Send(RCM_GRID_PRINT, 0, 1) == reinterpret_cast<LRESULT>(printer));
    CHECK(NamesPrinted(tray).size() == 6);
    CHECK(GetObjectType(printer) == 0);
    CHECK(GridStandin().CallCount(GridCall::PrintDone) == 1);
}

TEST_CASE("Ctrl+P in the report's presentation prints with the report's settings, without a cancel dialog") {
    const PrinterTray tray;
    PrintedReport control;
    // A cancel dialog would be asked for by the control's own settings.
    GridStandin().SetPrintSettings([] {
        RtcPrintSpec print = ReportSettings(1, TRUE);
        print.NoCancelDialog = FALSE;
        print.PageRange = const_cast<wchar_t*>(L"2-3");
        return print;
    }());
    bool dialogShown = false;
    const PageWatch watch(control.Engine(), [&dialogShown](u16) { dialogShown |= CancelDialogShown(); });
    {
        const HeldKeys held({VK_CONTROL});
        SendMessageW(control.Engine(), WM_KEYDOWN, 'P', 0);
        SendMessageW(control.Engine(), WM_KEYUP, 'P', 0);
    }
    CHECK(NamesPrinted(tray) == Names{"Ann", "Bob"});
    CHECK(watch.Pages().size() == 2);
    CHECK_FALSE(dialogShown);
}

TEST_CASE("the report's print message asks for no cancel dialog by a non-zero lParam or by bit 0 of wParam") {
    const PrinterTray tray;
    struct Case {
        WPARAM WParam;
        LPARAM LParam;
        bool Dialog;
    };
    const Case cases[] = {{0, 0, true}, {2, 0, true}, {1, 0, false}, {3, 0, false}, {0, 1, false}};
    for (const Case& row : cases) {
        CAPTURE(row.WParam);
        CAPTURE(row.LParam);
        PrintedReport control;
        bool dialogShown = false;
        const PageWatch watch(control.Engine(), [&dialogShown](u16) { dialogShown |= CancelDialogShown(); });
        control.Send(RCM_GRID_PRINT, row.WParam, row.LParam);
        CHECK(watch.Pages().size() == 6);
        CHECK(dialogShown == row.Dialog);
        CHECK_FALSE(CancelDialogShown());
        tray.Take();
        GridStandin().Reset();
    }
}

namespace {

void DestroyControl(void* window) {
    DestroyWindow(static_cast<HWND>(window));
}

}  // namespace

TEST_CASE("a report that takes its presentation down during the print job ends the job there") {
    const PrinterTray tray;
    for (const WORD event : {RCE_PRINTSTART, RCE_PRINTPAGE, RCE_PRINTEND}) {
        CAPTURE(event);
        PrintedReport control;
        std::vector<int> pages;
        {
            const PageWatch watch(control.Engine());
            GridStandin().OnEvent(event, DestroyControl, control.Window);
            control.Send(RCM_GRID_PRINT);
            pages = watch.Pages();
        }
        CHECK_FALSE(IsWindow(control.Window));
        CHECK(pages.size() == (event == RCE_PRINTEND ? 6 : 0));
        tray.Take();
        GridStandin().Reset();
    }
}
