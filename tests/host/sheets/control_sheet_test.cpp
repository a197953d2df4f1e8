// The control's own sheet at run time: what its General and Pointer pages show of the control and what they write
// back.
#include <doctest/doctest.h>

#include <string>
#include <utility>
#include <vector>

#include "include/control_messages.h"
#include "include/export_ordinals.h"
#include "resources/control_page_ids.h"
#include "standin/shared/page_ids.h"
#include "tests/host/control/host_control.h"
#include "tests/host/sheets/sheet_run.h"

namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

LRESULT Property(const HostControl& control, UINT property) {
    return SendMessageW(control.Window, RCM_GETPROPERTY, property, 0);
}

void SetProperty(const HostControl& control, UINT property, LPARAM value) {
    SendMessageW(control.Window, RCM_SETPROPERTY, property, value);
}

// What the General page shows when it opens.
struct GeneralShown {
    bool Tabs = false;
    bool Spaces = false;
    bool HeaderFooterEnabled = true;
    bool Centimeter = false;
    LRESULT BackColor = -1;
};

GeneralShown ShownOn(HWND page) {
    return {Checked(page, IDC_GENERAL_TABS), Checked(page, IDC_GENERAL_SPACES),
            IsWindowEnabled(GetDlgItem(page, IDC_GENERAL_HEADERFOOTER)) != FALSE, Checked(page, IDC_GENERAL_CENTIMETER),
            ChosenData(page, IDC_GENERAL_BACKCOLOR)};
}

}  // namespace

TEST_CASE("the control's sheet opens on its General page with the control's values, and OK writes the changes back") {
    SharedStandin().Reset();
    for (const auto& [embedded, button] :
         {std::pair{false, PSBTN_OK}, std::pair{false, PSBTN_CANCEL}, std::pair{true, PSBTN_OK}}) {
        CAPTURE(embedded);
        CAPTURE(button);
        HostControl control([embedded](RtcCreateBlock& block) { block.Embedded = embedded; });
        SetProperty(control, RCP_TABSVISIBLE, TRUE);
        SetProperty(control, RCP_SPACESVISIBLE, FALSE);
        SetProperty(control, RCP_INPUTFIELDSVISIBLE, TRUE);
        SetProperty(control, RCP_UNIT, 2540);
        SetProperty(control, RCP_BACKCOLOR, kYellow);
        std::wstring caption;
        std::vector<std::wstring> tabs;
        GeneralShown shown;
        const SheetRun run = RunControlSheet(control.Window, [&](HWND sheet) {
            caption = SheetCaption(sheet);
            tabs = SheetTabTitles(sheet);
            const HWND page = PropSheet_GetCurrentPageHwnd(sheet);
            shown = ShownOn(page);
            Click(page, IDC_GENERAL_SPACES);
            Click(page, IDC_GENERAL_TABS);
            Click(page, IDC_GENERAL_INCH);
            ChooseData(page, IDC_GENERAL_FIELDCOLOR, kRed);
            PropSheet_PressButton(sheet, button);
        });
        REQUIRE(run.Shown);
        CHECK(caption == L"Rich Text Object");
        CHECK(tabs == std::vector<std::wstring>{L"General", L"Pointer", L"Print Specifications"});
        CHECK(shown.Tabs);
        CHECK(!shown.Spaces);
        // The panes are made with the control.
        CHECK(!shown.HeaderFooterEnabled);
        CHECK(shown.Centimeter);
        CHECK(shown.BackColor == kYellow);

        const bool applied = button == PSBTN_OK;
        CHECK(run.Result == (applied ? 1 : 0));
        CHECK(Property(control, RCP_SPACESVISIBLE) == (applied ? 1 : 0));
        CHECK(Property(control, RCP_TABSVISIBLE) == (applied ? 0 : 1));
        CHECK(Property(control, RCP_UNIT) == (applied ? 1000 : 2540));
        CHECK(static_cast<COLORREF>(Property(control, RCP_BACKCOLOR)) == kYellow);
        if (applied) CHECK(static_cast<COLORREF>(Property(control, RCP_INPUTFIELDBACKCOLOR)) == kRed);
        // The page has no box for it, and leaves it as it was.
        CHECK(Property(control, RCP_INPUTFIELDSVISIBLE) == 1);
    }
}

TEST_CASE("a sheet applied and then cancelled still reports that it changed the control") {
    SharedStandin().Reset();
    HostControl control;
    SetProperty(control, RCP_WORDWRAP, FALSE);
    const SheetRun run = RunControlSheet(control.Window, [](HWND sheet) {
        Click(PropSheet_GetCurrentPageHwnd(sheet), IDC_GENERAL_WORDWRAP);
        PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    CHECK(run.Result == 1);
    CHECK(Property(control, RCP_WORDWRAP) == 1);
}

TEST_CASE("the Pointer page starts from the control's pointer and sets the one chosen") {
    SharedStandin().Reset();
    const std::wstring longName(300, L'X');
    const struct {
        const wchar_t* Set;  // null: none set
        std::wstring Shown;
    } cases[] = {
        {nullptr, L"ARROW!"},
        {L"cross!", L"CROSS!"},
        // The page holds 259 units and a terminator.
        {longName.c_str(), longName.substr(0, 259)},
    };
    for (const auto& row : cases) {
        CAPTURE(row.Shown.size());
        HostControl control;
        if (row.Set) SendMessageW(control.Window, RCM_SETPOINTER, 0, reinterpret_cast<LPARAM>(row.Set));
        std::wstring shown;
        const SheetRun run = RunControlSheet(control.Window, [&](HWND sheet) {
            const HWND page = ShowSheetPage(sheet, 1);
            REQUIRE(page);
            shown = ItemText(page, IDC_HOST_POINTER_NAME);
            Choose(page, IDC_HOST_POINTER_NAME, L"IBEAM!");
            PropSheet_PressButton(sheet, PSBTN_OK);
        });
        CHECK(shown == row.Shown);
        CHECK(run.Result == 1);
        CHECK((control.Call(Export::rtc_attrPointerGet).Text == L"IBEAM!"));
    }
}

TEST_CASE("a colour list's measuring goes to the host's measuring alone") {
    SharedStandin().Reset();
    HostControl control;
    // The record ends where its memory ends: a routine that takes it for a longer record faults.
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    auto* memory =
        static_cast<BYTE*>(VirtualAlloc(nullptr, 2 * system.dwPageSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    REQUIRE(memory);
    DWORD old = 0;
    REQUIRE(VirtualProtect(memory + system.dwPageSize, system.dwPageSize, PAGE_NOACCESS, &old));
    auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(memory + system.dwPageSize - sizeof(MEASUREITEMSTRUCT));
    *item = {.CtlType = ODT_COMBOBOX, .CtlID = IDC_GENERAL_BACKCOLOR, .itemID = 0, .itemHeight = 0};
    UINT listHeight = 0;
    RunControlSheet(control.Window, [&](HWND sheet) {
        const HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        SendMessageW(page, WM_MEASUREITEM, IDC_GENERAL_BACKCOLOR, reinterpret_cast<LPARAM>(item));
        listHeight = static_cast<UINT>(SendDlgItemMessageW(page, IDC_GENERAL_BACKCOLOR, CB_GETITEMHEIGHT, 0, 0));
    });
    CHECK(item->itemHeight > 0);
    // The list measured its items the same way as the page was made.
    CHECK(listHeight == item->itemHeight);
    VirtualFree(memory, 0, MEM_RELEASE);
}
