// The control's sheet in the report designer: the values come from the designer and go back to it.
#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/control_page_ids.h"
#include "standin/designer/testing.h"
#include "standin/shared/page_ids.h"
#include "standin/system/testing.h"
#include "tests/host/sheets/sheet_run.h"
#include "tests/support/designer_control.h"
#include "tests/support/printers.h"

namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The calls whose entry begins with one of `entries`, in order.
std::vector<std::wstring> CallsOf(std::initializer_list<std::wstring> entries) {
    std::vector<std::wstring> calls = DesignerCalls();
    std::erase_if(calls, [&](const std::wstring& call) {
        return std::ranges::none_of(entries, [&](const std::wstring& entry) { return call.starts_with(entry + L"("); });
    });
    return calls;
}

void AskHelp(HWND sheet, HWND page) {
    NMHDR notice{sheet, 0, PSN_HELP};
    SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

struct Shown {
    bool HeaderFooterEnabled = false;
    bool HeaderFooter = false;
    bool Centimeter = false;
    std::wstring Pointer;
    bool PaperShown = false;
    std::wstring Orientation;
    std::wstring Paper;
    std::wstring Name;
};

}  // namespace

TEST_CASE("in the designer the sheet shows the designer's values and hands every change back to it") {
    SharedStandin().Reset();
    DesignerStandin().Reset();
    SystemStandin().Reset();
    UsePrinter(kPrinter300);
    DesignerStandin().PresetGeneral({.WordWrap = TRUE, .HeaderFooter = TRUE, .Unit = 2540, .BackColor = kYellow});
    DesignerStandin().PresetPrintSpec({.DocumentName = L"Letters",
                                       .Left = 1000,
                                       .Right = 2000,
                                       .Top = 3000,
                                       .Bottom = 4000,
                                       .Orientation = 1,
                                       .PaperSize = DMPAPER_A4});
    DesignerStandin().PresetPointer(L"CROSS!");
    DesignerControl control;
    DesignerStandin().ClearCalls();

    Shown shown;
    const SheetRun run = RunControlSheet(control.Window(), [&](HWND sheet) {
        const HWND general = PropSheet_GetCurrentPageHwnd(sheet);
        shown.HeaderFooterEnabled = IsWindowEnabled(GetDlgItem(general, IDC_GENERAL_HEADERFOOTER)) != FALSE;
        shown.HeaderFooter = Checked(general, IDC_GENERAL_HEADERFOOTER);
        shown.Centimeter = Checked(general, IDC_GENERAL_CENTIMETER);
        AskHelp(sheet, general);
        Click(general, IDC_GENERAL_SPACES);
        Click(general, IDC_GENERAL_HEADERFOOTER);

        const HWND pointer = ShowSheetPage(sheet, 1);
        REQUIRE(pointer);
        shown.Pointer = ItemText(pointer, IDC_HOST_POINTER_NAME);
        Choose(pointer, IDC_HOST_POINTER_NAME, L"IBEAM!");

        const HWND print = ShowSheetPage(sheet, 2);
        REQUIRE(print);
        shown.PaperShown = IsWindowVisible(GetDlgItem(print, IDC_SPEC_SIZE)) != FALSE;
        shown.Orientation = ChosenText(print, IDC_SPEC_ORIENTATION);
        shown.Paper = ChosenText(print, IDC_SPEC_SIZE);
        shown.Name = ItemText(print, IDC_SPEC_DOCUMENT);
        AskHelp(sheet, print);
        Type(print, IDC_SPEC_DOCUMENT, L"Minutes");
        Choose(print, IDC_SPEC_ORIENTATION, L"Portrait");
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    REQUIRE(run.Shown);
    CHECK(shown.HeaderFooterEnabled);
    CHECK(shown.HeaderFooter);
    CHECK(shown.Centimeter);
    CHECK(shown.Pointer == L"CROSS!");
    CHECK(shown.PaperShown);
    CHECK(shown.Orientation == L"Landscape");
    CHECK(shown.Paper == L"A4 210 x 297 mm");
    CHECK(shown.Name == L"Letters");
    CHECK(run.Result == 1);

    CHECK(SystemCalls() == std::vector<std::wstring>{L"QX_HelpForDialogEx(55, 247)", L"QX_HelpForDialogEx(55, 322)"});
    const std::wstring general = L"QTS_RTE_GeneralUpdate(7, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2540, " +
                                 std::to_wstring(kWhite) + L", " + std::to_wstring(kYellow) + L")";
    CHECK(CallsOf({L"QTS_RTE_GeneralInit", L"QTS_RTE_PrintSpecInit", L"QTS_RTE_PtrGet", L"QTS_RTE_GeneralUpdate",
                   L"QTS_RTE_PtrUpdate", L"QTS_RTE_PrintSpecUpdate", L"QTS_RTE_UpdateHeaderFooter"}) ==
          std::vector<std::wstring>{
              L"QTS_RTE_GeneralInit(7)",
              L"QTS_RTE_PrintSpecInit(7)",
              L"QTS_RTE_PtrGet(7)",
              general,
              L"QTS_RTE_PtrUpdate(7, \"IBEAM!\")",
              L"QTS_RTE_PrintSpecUpdate(7, \"Minutes\", 1000, 2000, 3000, 4000, 2, 9, 0, 0)",
              L"QTS_RTE_UpdateHeaderFooter(7, 0)",
          });
    // The General page's values are the document's, so the designer is told that it has to be saved.
    CHECK(!CallsOf({L"QTS_RTE_SetNeedSave"}).empty());
}

TEST_CASE("a cancelled sheet in the designer changes nothing but still reports the panes") {
    SharedStandin().Reset();
    DesignerStandin().Reset();
    DesignerStandin().PresetGeneral({.HeaderFooter = TRUE});
    DesignerControl control;
    DesignerStandin().ClearCalls();
    const SheetRun run = RunControlSheet(control.Window(), [](HWND sheet) {
        Click(PropSheet_GetCurrentPageHwnd(sheet), IDC_GENERAL_WORDWRAP);
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    CHECK(run.Result == 0);
    CHECK(CallsOf({L"QTS_RTE_GeneralUpdate", L"QTS_RTE_PtrUpdate", L"QTS_RTE_PrintSpecUpdate",
                   L"QTS_RTE_UpdateHeaderFooter"}) == std::vector<std::wstring>{L"QTS_RTE_UpdateHeaderFooter(7, 1)"});
}
