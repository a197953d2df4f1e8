// The control's sheet as the presentation of a report: the pointer and the print settings are the report's.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/export_ordinals.h"
#include "resources/control_page_ids.h"
#include "standin/shared/page_ids.h"
#include "tests/host/sheets/sheet_run.h"
#include "tests/support/printers.h"
#include "tests/support/report_grid.h"

namespace {

constexpr int kPointerPage = 1;
constexpr int kPrintSpecPage = 2;

std::wstring Separator() {
    wchar_t text[21]{};
    GetProfileStringW(L"intl", L"sDecimal", L".", text, ARRAYSIZE(text));
    return text;
}

// Chooses or types a pointer name on the Pointer page and confirms the sheet; answers the name the page showed.
std::wstring SetPointerThroughSheet(HWND control, const std::wstring& name, bool typed) {
    std::wstring shown;
    RunControlSheet(control, [&](HWND sheet) {
        const HWND page = ShowSheetPage(sheet, kPointerPage);
        REQUIRE(page);
        shown = ItemText(page, IDC_HOST_POINTER_NAME);
        if (typed) {
            SetDlgItemTextW(page, IDC_HOST_POINTER_NAME, name.c_str());
            SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_HOST_POINTER_NAME, CBN_EDITCHANGE),
                         reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_HOST_POINTER_NAME)));
        } else {
            Choose(page, IDC_HOST_POINTER_NAME, name);
        }
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    return shown;
}

// What the paper lists hold and show.
struct PaperShown {
    std::vector<std::wstring> Papers;
    std::vector<std::wstring> Sources;
    std::wstring Paper;
    std::wstring Source;
};

PaperShown PaperOn(HWND page) {
    return {ListTexts(page, IDC_SPEC_SIZE), ListTexts(page, IDC_SPEC_SOURCE), ChosenText(page, IDC_SPEC_SIZE),
            ChosenText(page, IDC_SPEC_SOURCE)};
}

}  // namespace

TEST_CASE("an embedded control's Pointer page starts from the report's pointer and sets it in the report too") {
    const struct {
        const wchar_t* Answer;  // null: the report has none
        const wchar_t* Shown;
    } cases[] = {
        {nullptr, L"ARROW!"}, {L"?", L"ARROW!"},          {L"?CROSS!", L"ARROW!"},
        {L"\"", L"ARROW!"},   {L"\"CROSS!\"", L"CROSS!"}, {L"\"\"", L"ARROW!"},
    };
    for (const auto& row : cases) {
        CAPTURE(std::wstring(row.Answer ? row.Answer : L"(none)"));
        SharedStandin().Reset();
        GridStandin().Reset();
        EmbeddedReportControl control;
        GridStandin().SetPointer(row.Answer);
        CHECK(SetPointerThroughSheet(control.Window, L"IBEAM!", false) == row.Shown);
        CHECK((control.Call(Export::rtc_attrPointerGet).Text == L"IBEAM!"));
        REQUIRE(GridStandin().ModifyCount() == 1);
        CHECK(std::wstring(GridStandin().Modify(0)) == L"tessera.pointer=\"IBEAM!\"");
    }
}

TEST_CASE("a pointer name with a quote in it is not handed to the report as an expression") {
    SharedStandin().Reset();
    GridStandin().Reset();
    EmbeddedReportControl control;
    SetPointerThroughSheet(control.Window, L"X\";tessera.visible=\"0", true);
    CHECK(GridStandin().ModifyCount() == 0);
}

TEST_CASE("an embedded control's Print Specifications page shows the report's settings and paper, and sets them") {
    const std::wstring dot = Separator();
    const struct {
        PrintOrientation Orientation;
        BOOL Prompt;
        u16 Paper;
        const wchar_t* OrientationShown;
        bool PromptShown;
        const wchar_t* PaperShown;
    } cases[] = {
        {PrintOrientation::Landscape, FALSE, DMPAPER_A4, L"Landscape", false, L"A4 210 x 297 mm"},
        {PrintOrientation::Portrait, TRUE, DMPAPER_LETTER, L"Portrait", true, L"Letter 8 1/2 x 11 in"},
        // The old value 3 is a prompt; a paper the printer lacks shows as the default.
        {static_cast<PrintOrientation>(3), FALSE, DMPAPER_LEGAL, L"Default", true, L"Default"},
    };
    for (const auto& row : cases) {
        CAPTURE(row.OrientationShown);
        SharedStandin().Reset();
        GridStandin().Reset();
        UsePrinter(kPrinter300);
        EmbeddedReportControl control;
        wchar_t name[] = L"Quarterly";
        GridStandin().SetPrintSettings({.DocumentName = name,
                                        .MarginLeft = 1250,
                                        .MarginBottom = 7,
                                        .PaperSize = row.Paper,
                                        .Orientation = row.Orientation,
                                        .PromptBeforePrinting = row.Prompt});
        std::wstring orientation;
        PaperShown paper;
        bool prompt = false;
        std::wstring shownName;
        std::wstring left;
        RunControlSheet(control.Window, [&](HWND sheet) {
            const HWND page = ShowSheetPage(sheet, kPrintSpecPage);
            REQUIRE(page);
            orientation = ChosenText(page, IDC_SPEC_ORIENTATION);
            paper = PaperOn(page);
            prompt = Checked(page, IDC_SPEC_PROMPT);
            shownName = ItemText(page, IDC_SPEC_DOCUMENT);
            left = ItemText(page, IDC_SPEC_LEFT);
            Choose(page, IDC_SPEC_ORIENTATION, L"Landscape");
            Choose(page, IDC_SPEC_SIZE, L"Letter 8 1/2 x 11 in");
            if (prompt) Click(page, IDC_SPEC_PROMPT);
            Type(page, IDC_SPEC_DOCUMENT, L"Annual");
            Type(page, IDC_SPEC_TOP, L"2" + dot + L"54");
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        CHECK(orientation == row.OrientationShown);
        CHECK(prompt == row.PromptShown);
        CHECK(paper.Paper == row.PaperShown);
        CHECK(paper.Papers == std::vector<std::wstring>{L"Default", L"Letter 8 1/2 x 11 in", L"A4 210 x 297 mm"});
        REQUIRE(!paper.Sources.empty());
        CHECK(paper.Sources.front() == L"Default");
        CHECK(shownName == L"Quarterly");
        CHECK(left == L"1" + dot + L"250");

        const RtcPrintSpec& set = GridStandin().PrintSettings();
        CHECK(set.Orientation == PrintOrientation::Landscape);
        CHECK(set.PaperSize == DMPAPER_LETTER);
        CHECK(set.PaperSource == 0);
        CHECK(set.PromptBeforePrinting == FALSE);
        CHECK(std::wstring(set.DocumentName ? set.DocumentName : L"(none)") == L"Annual");
        const i32* margins = GridStandin().StoredMargins();
        REQUIRE(margins);
        CHECK(std::vector<i32>(margins, margins + 4) == std::vector<i32>{1250, 0, 2540, 7});
    }
}

TEST_CASE("the paper lists hold the default printer's papers and trays, and the codes of those chosen are set") {
    const std::vector<std::wstring> justDefault = {L"Default"};
    // The driver numbers the printer's trays, whose names are its own, from DMBIN_USER on.
    constexpr u16 kUpperTray = DMBIN_USER;
    constexpr u16 kCassette = DMBIN_USER + 1;
    const struct {
        const wchar_t* Printer;
        u16 Source;  // the report's, before
        std::vector<std::wstring> Papers;
        std::vector<std::wstring> Sources;
        const wchar_t* SourceShown;
        u16 PaperSet;  // after the last entry of each list is chosen
        u16 SourceSet;
    } cases[] = {
        {kNoPrinter, kCassette, justDefault, justDefault, L"Default", 0, 0},
        // A paper without a name of the system's shows its code; a tray's name is cut to 23 characters.
        {kPrinterTrays,
         kCassette,
         {L"Default", L"Letter 8 1/2 x 11 in", L"A4 210 x 297 mm", L"Unknown - 256"},
         {L"Default", L"Automatically Select", L"Upper Tray", L"Large Capacity Cassette"},
         L"Large Capacity Cassette",
         DMPAPER_USER,
         kCassette},
        {kPrinterTrays, kUpperTray, {}, {}, L"Upper Tray", DMPAPER_USER, kCassette},
    };
    for (const auto& row : cases) {
        CAPTURE(std::wstring(row.Printer ? row.Printer : L"(none)"));
        CAPTURE(row.Source);
        SharedStandin().Reset();
        GridStandin().Reset();
        UsePrinter(row.Printer);
        EmbeddedReportControl control;
        GridStandin().SetPrintSettings({.PaperSource = row.Source});
        PaperShown shown;
        RunControlSheet(control.Window, [&](HWND sheet) {
            const HWND page = ShowSheetPage(sheet, kPrintSpecPage);
            REQUIRE(page);
            shown = PaperOn(page);
            ChooseAt(page, IDC_SPEC_SIZE, static_cast<LRESULT>(shown.Papers.size()) - 1);
            ChooseAt(page, IDC_SPEC_SOURCE, static_cast<LRESULT>(shown.Sources.size()) - 1);
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        if (!row.Papers.empty()) CHECK(shown.Papers == row.Papers);
        if (!row.Sources.empty()) CHECK(shown.Sources == row.Sources);
        CHECK(shown.Source == row.SourceShown);
        CHECK(GridStandin().PrintSettings().PaperSize == row.PaperSet);
        CHECK(GridStandin().PrintSettings().PaperSource == row.SourceSet);
    }
}
