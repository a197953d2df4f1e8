#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "standin/designer/testing.h"
#include "standin/shared/testing.h"
#include "standin/system/testing.h"

namespace {

using Calls = std::vector<std::wstring>;

// A control's record as it stands in the designer, before its window exists.
struct DesignerRecordControl {
    DesignerRecordControl() {
        SharedStandin().Reset();
        DesignerStandin().Reset();
        SystemStandin().Reset();
        control.Designer = &context;
    }
    ~DesignerRecordControl() {
        RtcFreePainterLib(control);
        SharedStandin().Reset();
    }

    // Declared before the control that points to it, so it is destroyed after the control. Its 7
    // is the first argument of each designer call in the log.
    DesignerContext context{7, L"Report Designer", 55, 0};
    RtcControl control;
};

}  // namespace

TEST_CASE("the control finds the designer's entries by name and the stand-ins record and answer them") {
    DesignerRecordControl fixture;
    RtcControl& control = fixture.control;
    // Only three values are changed; the others keep their defaults, and one of those is checked
    // below as well.
    DesignerGeneralValues general;
    general.RulerBar = TRUE;
    general.Unit = 2540;
    general.BackColor = RGB(1, 2, 3);
    DesignerStandin().PresetGeneral(general);
    DesignerStandin().PresetPointer(L"CROSS!");
    DesignerStandin().PresetCompute(L"total", L"price * 2", 0x24, 1500);
    DesignerStandin().PresetColumn(L"price", 0x80, 900);
    DesignerStandin().PresetExpressionType(nullptr, 3);
    // 0 means loaded, and -1 is the answer when the library cannot be found, as in the second
    // test.
    REQUIRE(RtcLoadPainterLib(control) == 0);

    BOOL flags[13]{};
    u16 unit = 0;
    COLORREF fieldBack = 0;
    COLORREF back = 0;
    // The entry hands its values back through sixteen pointers that are told apart by position
    // alone: thirteen flags, the unit and two colours. Swapping two of the same type would still
    // compile.
    RtcDesignerCall<DesignerEntry::GeneralInit>(control, &flags[0], &flags[1], &flags[2], &flags[3], &flags[4],
                                                &flags[5], &flags[6], &flags[7], &flags[8], &flags[9], &flags[10],
                                                &flags[11], &flags[12], &unit, &fieldBack, &back);
    // The flags start as FALSE and the test never set word wrap, so this TRUE is a default that
    // the call wrote.
    CHECK(flags[0] == TRUE);  // word wrap
    CHECK(flags[9] == TRUE);  // ruler bar
    CHECK(unit == 2540);
    CHECK(back == RGB(1, 2, 3));
    CHECK(std::wstring(RtcDesignerCall<DesignerEntry::PtrGet>(control)) == L"CROSS!");
    CHECK(std::wstring(RtcDesignerCall<DesignerEntry::GetComputeExpression>(control, L"total")) == L"price * 2");
    CHECK(RtcDesignerCall<DesignerEntry::GetComputeWidth>(control, L"total") == 1500);
    CHECK(RtcDesignerCall<DesignerEntry::GetColumnAttributes>(control, L"price") == 0x80);
    // A name that was not preset has width 0.
    CHECK(RtcDesignerCall<DesignerEntry::GetColumnWidth>(control, L"missing") == 0);
    // The preset column already has the name price, so a compute may not take it, while fresh is
    // free.
    CHECK(!RtcDesignerCall<DesignerEntry::VerifyComputeName>(control, L"price"));
    CHECK(RtcDesignerCall<DesignerEntry::VerifyComputeName>(control, L"fresh"));
    // The 3 is the expression type preset above.
    CHECK(RtcDesignerCall<DesignerEntry::VerifyExpr>(control, static_cast<HWND>(nullptr), 1) == 3);
    CHECK(RtcDesignerCall<DesignerEntry::ModifyExpr>(control, static_cast<HWND>(nullptr), L"a", L"total") == nullptr);
    RtcDesignerCall<DesignerEntry::PtrUpdate>(control, L"BEAM!");
    RtcDesignerCall<DesignerEntry::AddCompute>(control, L"fresh", L"1 + 1", 0x24, 0, 3);
    RtcDesignerUpdateHeaderFooter(control, TRUE);
    // Help goes to the system library and not the designer's, so it is missing from the designer's
    // log and is checked in the system one.
    RtcDesignerHelp(control, 55, 247);

    PROPSHEETPAGEW page{};
    RtcDesignerCall<DesignerEntry::FormatPropSheet>(control, L"total", &page, 0);
    CHECK(page.dwSize == sizeof(PROPSHEETPAGEW));
    CHECK(static_cast<bool>(page.pfnDlgProc));
    REQUIRE(DesignerStandin().FormatPage() != nullptr);
    CHECK(page.lParam == reinterpret_cast<LPARAM>(DesignerStandin().FormatPage()));
    CHECK(std::wstring(DesignerStandin().FormatPage()->Name) == L"total");

    // The order counts, and loading the library leaves no entry. Flags are logged in decimal, so
    // 0x24 reads 36, and TRUE reads 1.
    CHECK(DesignerCalls() == Calls{
                                 L"QTS_RTE_GeneralInit(7)",
                                 L"QTS_RTE_PtrGet(7)",
                                 L"QTS_RTE_GetComputeExpression(7, \"total\")",
                                 L"QTS_RTE_GetComputeWidth(7, \"total\")",
                                 L"QTS_RTE_GetColumnAttributes(7, \"price\")",
                                 L"QTS_RTE_GetColumnWidth(7, \"missing\")",
                                 L"QTS_RTE_VerifyComputeName(7, \"price\")",
                                 L"QTS_RTE_VerifyComputeName(7, \"fresh\")",
                                 L"QTS_RTE_VerifyExpr(7, \"\", 1)",
                                 L"QTS_RTE_ModifyExpr(7, 0, \"a\", \"total\")",
                                 L"QTS_RTE_PtrUpdate(7, \"BEAM!\")",
                                 L"QTS_RTE_AddCompute(7, \"fresh\", \"1 + 1\", 36, 0, 3)",
                                 L"QTS_RTE_UpdateHeaderFooter(7, 1)",
                                 L"QTS_RTE_FormatPropSheet(7, \"total\", 0)",
                             });
    CHECK(SystemCalls() == Calls{L"QX_HelpForDialogEx(55, 247)"});
}

TEST_CASE("a designer library that the host cannot find is not loaded, and no entry of it is called") {
    DesignerRecordControl fixture;
    // Hidden in capitals and looked up in small letters, which shows that the case of the name
    // does not matter. The other library must still be found.
    SharedStandin().HideLibrary(L"QXTSP100.DLL");
    CHECK(!HostShrFindLibrary(L"qxtsp100.dll"));
    CHECK(HostShrFindLibrary(L"qxsys100.dll"));
    CHECK(RtcLoadPainterLib(fixture.control) == -1);
    // After a failed load a call gives null in place of an answer, and help is not passed on to
    // the system library either.
    CHECK(RtcDesignerCall<DesignerEntry::PtrGet>(fixture.control) == nullptr);
    RtcDesignerHelp(fixture.control, 55, 247);
    CHECK(DesignerStandin().CallCount() == 0);
    CHECK(SystemStandin().CallCount() == 0);
}
