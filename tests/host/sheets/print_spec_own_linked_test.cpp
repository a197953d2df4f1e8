// The Print Specifications page of a control that prints with its own settings: only the document name and the
// margins, written back into those settings.
#include <doctest/doctest.h>

#include <string>

#include "host/print/print_settings.h"
#include "resources/control_page_ids.h"
#include "tests/host/control/event_control.h"
#include "tests/host/sheets/sheet_run.h"

namespace {

constexpr int kPrintSpecPage = 2;

// The page's paper part, which a control of its own has no use for.
constexpr int kPaperItems[] = {IDC_SPEC_ORIENTATION, IDC_SPEC_SIZE, IDC_SPEC_SOURCE, IDC_SPEC_PROMPT, IDC_SPEC_PAPER};

struct PageShown {
    bool PaperShown = false;
    bool InchesShown = false;
    bool CentimetersShown = false;
    std::wstring Name;
    std::wstring Left;
    std::wstring Bottom;
};

PageShown ShownOn(HWND page) {
    PageShown shown;
    for (const int item : kPaperItems) shown.PaperShown |= IsWindowVisible(GetDlgItem(page, item)) != FALSE;
    shown.InchesShown = IsWindowVisible(GetDlgItem(page, IDC_SPEC_INCHES)) != FALSE;
    shown.CentimetersShown = IsWindowVisible(GetDlgItem(page, IDC_SPEC_CENTIMETERS)) != FALSE;
    shown.Name = ItemText(page, IDC_SPEC_DOCUMENT);
    shown.Left = ItemText(page, IDC_SPEC_LEFT);
    shown.Bottom = ItemText(page, IDC_SPEC_BOTTOM);
    return shown;
}

std::wstring Separator() {
    wchar_t text[21]{};
    GetProfileStringW(L"intl", L"sDecimal", L".", text, ARRAYSIZE(text));
    return text;
}

}  // namespace

TEST_CASE("a control of its own shows its name and margins, and applying them clears its paper settings") {
    SharedStandin().Reset();
    for (const u16 unit : {u16{1000}, u16{2540}}) {
        CAPTURE(unit);
        EventControl control(RtcCreateBlock{.Unit = unit});
        RtcControl& own = control.Control();
        RtcPrintSpec& print = own.Print;
        REQUIRE(RtcPrintSpecSetString(own, print.DocumentName, L"A name longer than thirty-one units"));
        print.MarginLeft = 1500;
        print.MarginBottom = 7;
        print.Orientation = PrintOrientation::Landscape;
        print.PaperSize = DMPAPER_A4;
        print.PaperSource = DMBIN_MANUAL;
        print.PromptBeforePrinting = TRUE;
        PageShown shown;
        const SheetRun run = RunControlSheet(control.Window(), [&](HWND sheet) {
            const HWND page = ShowSheetPage(sheet, kPrintSpecPage);
            REQUIRE(page);
            shown = ShownOn(page);
            Type(page, IDC_SPEC_DOCUMENT, L"Letters");
            Type(page, IDC_SPEC_LEFT, L"-0" + Separator() + L"25");
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        REQUIRE(run.Shown);
        CHECK(!shown.PaperShown);
        CHECK(shown.InchesShown == (unit == 1000));
        CHECK(shown.CentimetersShown == (unit == 2540));
        CHECK(shown.Name == L"A name longer than thirty-one u");
        CHECK(shown.Left == L"1" + Separator() + L"500");
        CHECK(shown.Bottom == L"0" + Separator() + L"007");

        CHECK(run.Result == 1);
        CHECK(std::wstring(print.DocumentName) == L"Letters");
        CHECK(print.MarginLeft == -250);
        CHECK(print.MarginBottom == 7);
        CHECK(print.Orientation == PrintOrientation::Default);
        CHECK(print.PaperSize == 0);
        CHECK(print.PaperSource == 0);
        CHECK(print.PromptBeforePrinting == FALSE);
    }
}
