// The settings that the control's print job keeps: their defaults, what a job leaves in them, and the printer that
// the user picks.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "host/control/control.h"
#include "host/print/print_document.h"
#include "standin/shared/testing.h"
#include "tests/edit/held_keys.h"
#include "tests/host/control/event_control.h"
#include "tests/host/print/printing_control.h"
#include "tests/support/printers.h"

namespace {

std::wstring Named(const wchar_t* text) {
    return text ? text : L"(none)";
}

// The port of the test printers, as the profile's "devices" entry names it.
std::wstring PortOf(const wchar_t* device) {
    wchar_t entry[MAX_PATH] = {};
    GetProfileStringW(L"devices", device, L"", entry, MAX_PATH);
    const wchar_t* comma = wcschr(entry, L',');
    return comma ? comma + 1 : L"";
}

}  // namespace

TEST_CASE("a control starts with one collated copy on the default printer, and a request starts from there again") {
    // The request prints, which must wait for the printers' turn.
    const PrinterTray tray;
    for (const wchar_t* printer : {kPrinter300, kNoPrinter}) {
        CAPTURE(Named(printer));
        UsePrinter(printer);
        EventControl control;
        RtcPrintSpec& own = control.Control().Print;
        CHECK(own.Copies == 1);
        CHECK(own.Collate == TRUE);
        CHECK(Named(own.PrinterDevice) == Named(printer));
        CHECK(Named(own.PrinterPort) == (printer ? PortOf(printer) : L"(none)"));
        own.Parity = PageParity::SkipEven;
        own.IntoOpenJob = TRUE;
        own.AlsoNoCancelDialog = TRUE;
        own.MarginLeft = 1234;
        const RtcPrintSpec given{.Copies = 0, .Collate = FALSE, .NoCancelDialog = TRUE};
        PrintWith(control.Window(), given);
        CHECK(own.Parity == PageParity::All);
        CHECK(own.IntoOpenJob == FALSE);
        CHECK(own.AlsoNoCancelDialog == FALSE);
        CHECK(own.MarginLeft == 1234);
        CHECK(own.Collate == FALSE);
        // No copies print as one, and the settings say so afterwards, even when no printer was found.
        CHECK(own.Copies == 1);
    }
}

TEST_CASE("a request without settings prints with the control's own, odd or even pages among them") {
    struct Case {
        PageParity Parity;
        std::vector<int> Printed;
    };
    const PrinterTray tray;
    for (const Case& row : {Case{PageParity::SkipEven, {1, 3, 5}}, Case{PageParity::SkipOdd, {2, 4}}}) {
        CAPTURE(static_cast<int>(row.Parity));
        EventControl control;
        MakePages(control.Engine(), 5);
        control.Control().Print.Parity = row.Parity;
        control.Control().Print.NoCancelDialog = TRUE;
        const PageWatch watch(control.Engine());
        CHECK(SendMessageW(control.Window(), RCM_PRINT, 0, 0) == 1);
        CHECK(watch.Pages() == row.Printed);
        CHECK(control.Control().Print.Parity == row.Parity);
    }
}

TEST_CASE("the printer picked in the print dialog prints the job, and its copies and name stay in the settings") {
    const PrinterTray tray;
    EventControl control;
    MakePages(control.Engine(), 2);
    SharedStandin().PresetPrinterSetup(kPrinter300, 2, false);
    const PageWatch watch(control.Engine());
    CHECK(PrintWith(control.Window(), {.Copies = 1, .Collate = TRUE, .NoCancelDialog = TRUE, .Prompt = TRUE}) == 1);
    CHECK(watch.Pages() == std::vector<int>{1, 1, 2, 2});
    const RtcPrintSpec& own = control.Control().Print;
    CHECK(own.Copies == 2);
    CHECK(own.Collate == FALSE);
    CHECK(Named(own.PrinterDevice) == kPrinter300);
    CHECK(Named(own.PrinterPort) == PortOf(kPrinter300));
    CHECK(PageMarkers(tray.Take()) == 4);

    SharedStandin().PresetPrinterSetup(nullptr, 1, true);
    CHECK(PrintWith(control.Window(), {.Copies = 1, .Collate = TRUE, .NoCancelDialog = TRUE, .Prompt = TRUE}) == -1);
    CHECK(watch.Pages().size() == 4);
    CHECK(tray.Take().empty());
    CHECK_FALSE(control.Control().Options.Has(ControlFlag::Printing));
}

TEST_CASE("Ctrl+P prints with the control's own settings") {
    const PrinterTray tray;
    EventControl control;
    MakePages(control.Engine(), 2);
    control.Control().Print.NoCancelDialog = TRUE;
    control.Control().Print.Copies = 2;
    const PageWatch watch(control.Engine());
    {
        const HeldKeys held({VK_CONTROL});
        control.ToEngine(WM_KEYDOWN, 'P', 0);
        control.ToEngine(WM_KEYUP, 'P', 0);
    }
    CHECK(watch.Pages() == std::vector<int>{1, 2, 1, 2});
}

TEST_CASE("a job printed into the caller's document leaves the document and the DC's state to the caller") {
    const PrinterTray tray;
    EventControl control;
    MakePages(control.Engine(), 2);
    const HDC printer = CreateDCW(L"winspool", kPrinter600, nullptr, nullptr);
    REQUIRE(printer);
    const DOCINFOW document{.cbSize = sizeof(DOCINFOW), .lpszDocName = L"caller's"};
    REQUIRE(StartDocW(printer, &document) > 0);
    SetMapMode(printer, MM_LOMETRIC);
    RtcPrintSpec print{.Copies = 1, .Collate = TRUE, .IntoOpenJob = TRUE};
    const PageWatch watch(control.Engine());
    CHECK(RtcPrintDocument(control.Window(), printer, print, true) == 1);
    CHECK(watch.Pages() == std::vector<int>{1, 2});
    CHECK(GetMapMode(printer) == MM_LOMETRIC);
    // The document is still open: a page of the caller's own goes into it.
    CHECK(StartPage(printer) > 0);
    EndPage(printer);
    EndDoc(printer);
    DeleteDC(printer);
    CHECK(PageMarkers(tray.Take()) == 3);
}
