/*
 * Checks the page measures that are handed out in document units, where the view's Unit is the
 * number of units to an inch. Each case selects the default printer into a fixture, sets the unit
 * and lets the view take the device's page, then compares sizes, offsets and margins. Text area
 * and right and bottom margins are two views of one page, so they are converted in both
 * directions.
 */
#include <doctest/doctest.h>

#include "core/device/page_geometry.h"
#include "core/device/page_values.h"
#include "core/device/printer_select.h"
#include "tests/core/device/engine_fixture.h"
#include "tests/support/printers.h"

namespace {

void StartDocument(EngineFixture& fixture, u16 unit) {
    // The result is dropped on purpose: a failed selection still leaves a record that the page can
    // be taken from, and the cases without a printer rely on that.
    static_cast<void>(PrinterSelectDefault(fixture.Row()));
    fixture.View().Unit = unit;
    ViewTakeDevicePage(fixture.View(), fixture.Row().Device());
}

void SetTextArea(EngineView& view, TextArea area) {
    view.TextWidth = area.Width;
    view.TextHeight = area.Height;
}

}  // namespace

TEST_CASE("the printer's page, printing offset and printable area come in document units") {
    EngineFixture fixture;
    StartDocument(fixture, 1000);
    // Letter paper is 8.5 by 11 inches. The printable width is 8500 less 250 on both sides, which
    // is 8000.
    CHECK(PageGetPhysicalSize(fixture.Row()) == UnitPair{8500, 11000});
    CHECK(PageGetPrintingOffset(fixture.Row()) == UnitPair{250, 250});
    CHECK(PageGetPrintableSize(fixture.Row()) == UnitPair{8000, 10500});
    fixture.View().Unit = 2540;
    CHECK(PageGetPhysicalSize(fixture.Row()) == UnitPair{21590, 27940});
}

TEST_CASE("the right and bottom margins give the text area, and come back from it") {
    for (const wchar_t* printer : {kPrinter300, kNoPrinter}) {
        CAPTURE(printer != kNoPrinter);
        // The printer has to be set before StartDocument, which selects whatever is the default at
        // that moment.
        UsePrinter(printer);
        EngineFixture fixture;
        StartDocument(fixture, 1000);
        EngineView& view = fixture.View();
        const u16 top = view.TopMargin;

        const TextArea area = PageTextAreaForMargins(fixture.Row(), 1000, 500);
        // The width is the paper less the left offset and the right margin: 8500 - 250 - 1000 =
        // 7250.
        CHECK(area == TextArea{8500 - 250 - 1000, static_cast<u16>(11000 - top - 500)});
        SetTextArea(view, area);
        CHECK(PageGetRightBottomMargins(fixture.Row()) == UnitPair{1000, 500});

        // A margin that leaves no text area keeps that dimension.
        CHECK(PageTextAreaForMargins(fixture.Row(), 8250, 0) == TextArea{area.Width, static_cast<u16>(11000 - top)});
        // 60000 is more than the whole page height, so the height stays, while a right margin of 0
        // widens the text to 8500 - 250 = 8250.
        CHECK(PageTextAreaForMargins(fixture.Row(), 0, 60000) == TextArea{8250, area.Height});
    }
}

TEST_CASE("without a printer there is no measured page, and the margins go by the record's") {
    UsePrinter(kNoPrinter);
    EngineFixture fixture;
    StartDocument(fixture, 1000);
    CHECK(!PageGetPhysicalSize(fixture.Row()));
    CHECK(!PageGetPrintingOffset(fixture.Row()));
    CHECK(!PageGetPrintableSize(fixture.Row()));
    // The record still gives margins of 250 and 168 here, although the three measured values above
    // are empty.
    CHECK(PageGetRightBottomMargins(fixture.Row()) == UnitPair{8500 - 250 - 8000, 11000 - 166 - 10666});
}
