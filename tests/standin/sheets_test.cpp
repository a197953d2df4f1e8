#include <windows.h>

#include <commctrl.h>
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "include/host_shared.h"
#include "standin/shared/page_ids.h"
#include "standin/shared/testing.h"
#include "tests/support/parent_window.h"

namespace {

// A sheet of the host's Font and Pointer pages on blocks of their own, which counts the updates it is given.
struct HostPagesSheet {
    // The blocks point back into this object, at `font` and at the sheet itself, so it has to stay
    // where it was built for as long as a page uses them.
    HostPagesSheet() {
        font.lfHeight = 10;
        font.lfWeight = FW_NORMAL;
        CopyName(font.lfFaceName, L"Arial");
        fontBlock.Background = RGB(255, 255, 255);
        fontBlock.Options = 62;
        fontBlock.Text = RGB(0, 0, 0);
        fontBlock.Font = &font;
        fontBlock.Sheet = this;
        fontBlock.Update = FontUpdated;
        CopyName(pointerBlock.Name, L"CROSS!");
        pointerBlock.Options = 4;
        pointerBlock.Sheet = this;
        pointerBlock.Update = PointerUpdated;
    }

    template <typename Action>
    INT_PTR Run(Action& action) {
        PROPSHEETPAGEW pages[2]{};
        // The order here is the order of the tabs. The zeroed header starts the sheet at its first
        // page, so the action finds the Font page open.
        Page(pages[0], kHostFontPageTemplate, HostShrFontPageProc, &fontBlock);
        Page(pages[1], kHostPointerPageTemplate, HostShrPointerPageProc, &pointerBlock);
        PROPSHEETHEADERW header{};
        header.dwSize = sizeof(header);
        // Tells the sheet that `ppsp` is an array of page descriptions and not of page handles.
        header.dwFlags = PSH_PROPSHEETPAGE;
        header.hwndParent = parent.Handle();
        header.pszCaption = L"Sample";
        header.nPages = 2;
        header.ppsp = pages;
        // Has to come before the sheet opens, because the next call returns once the sheet is
        // closed.
        OnNextSheet(action);
        return HostShrPropertySheet(&header);
    }

    // The template is looked up in the module given as `hInstance`, so it has to be the one that
    // holds the pages. `lParam` is how the page's procedure gets its block.
    static void Page(PROPSHEETPAGEW& page, WORD templateId, DLGPROC procedure, void* block) {
        page.dwSize = sizeof(page);
        page.hInstance = HostShrPageModule();
        page.pszTemplate = MAKEINTRESOURCEW(templateId);
        page.pfnDlgProc = procedure;
        page.lParam = reinterpret_cast<LPARAM>(block);
    }
    // The array's length is deduced, so a name that is too long is cut to Length - 1 characters
    // and still ends with a zero. A face name of LF_FACESIZE, 32, keeps up to 31.
    template <size_t Length>
    static void CopyName(wchar_t (&target)[Length], const wchar_t* name) {
        lstrcpynW(target, name, Length);
    }
    // A static function has no object of its own, so it finds the sheet through the block's Sheet
    // pointer, which the constructor set.
    static int WINAPI FontUpdated(void* block) {
        ++static_cast<HostPagesSheet*>(static_cast<HostFontPageBlock*>(block)->Sheet)->updates;
        return 1;
    }
    static int WINAPI PointerUpdated(void* block) {
        ++static_cast<HostPagesSheet*>(static_cast<HostPointerPageBlock*>(block)->Sheet)->updates;
        return 1;
    }

    ParentWindow parent;
    LOGFONTW font{};
    HostFontPageBlock fontBlock{};
    HostPointerPageBlock pointerBlock{};
    // Both callbacks raise this one count, so an unexpected update from the Pointer page shows as
    // well.
    int updates = 0;
};

// Finds the colour by its item data, since the list may hold no texts. CB_SETCURSEL sends no
// notification, so CBN_SELCHANGE is sent by hand; without it the page would not hear of the
// choice. A colour that is not in the list fails the test.
void SelectColor(HWND page, int id, COLORREF color) {
    const HWND list = GetDlgItem(page, id);
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        if (static_cast<COLORREF>(SendMessageW(list, CB_GETITEMDATA, index, 0)) != color) continue;
        SendMessageW(list, CB_SETCURSEL, index, 0);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        return;
    }
    FAIL("no such colour");
}

std::wstring Text(HWND page, int id) {
    wchar_t text[LF_FACESIZE]{};
    GetDlgItemTextW(page, id, text, LF_FACESIZE);
    return text;
}

}  // namespace

TEST_CASE("the stand-in's Font page shows its block, writes the changes back on OK and leaves it on Cancel") {
    SharedStandin().Reset();
    // Both passes make the same edits and differ in the button alone. The sheet is built anew in
    // each, so nothing that OK wrote reaches the Cancel pass.
    for (const bool confirm : {true, false}) {
        CAPTURE(confirm);
        HostPagesSheet sheet;
        sheet.fontBlock.Text = RGB(1, 2, 3);  // not a standard colour: added to the list and selected
        std::vector<std::wstring> tabs;
        std::wstring caption;
        std::wstring shownFace;
        std::wstring shownSize;
        // Starts as the opposite of what is expected, so the check below cannot pass unless the
        // action has read the page.
        BOOL changedBefore = TRUE;
        bool ran = false;
        auto edit = [&](HWND window) {
            ran = true;
            caption = SheetCaption(window);
            tabs = SheetTabTitles(window);
            const HWND page = PropSheet_GetCurrentPageHwnd(window);
            shownFace = Text(page, IDC_HOST_FONT_FACE);
            shownSize = Text(page, IDC_HOST_FONT_SIZE);
            changedBefore = HostShrPageCanApply(page);
            // The inner message gives the index of the selected item, the outer one the colour
            // stored with it.
            CHECK(static_cast<COLORREF>(SendDlgItemMessageW(
                      page, IDC_HOST_FONT_TEXT_COLOR, CB_GETITEMDATA,
                      SendDlgItemMessageW(page, IDC_HOST_FONT_TEXT_COLOR, CB_GETCURSEL, 0, 0), 0)) == RGB(1, 2, 3));
            SetDlgItemTextW(page, IDC_HOST_FONT_SIZE, L"14");
            SendDlgItemMessageW(page, IDC_HOST_FONT_BOLD, BM_CLICK, 0, 0);
            SendDlgItemMessageW(page, IDC_HOST_FONT_UNDERLINE, BM_CLICK, 0, 0);
            // Size, bold, underline and background change here. The face, italic and the text
            // colour are left alone and must come out as they went in.
            SelectColor(page, IDC_HOST_FONT_BACK_COLOR, RGB(255, 255, 0));
            CHECK(HostShrPageCanApply(page));
            // Comes last, since it closes the sheet that the steps above work on.
            PropSheet_PressButton(window, confirm ? PSBTN_OK : PSBTN_CANCEL);
        };
        const INT_PTR result = sheet.Run(edit);
        // If the action never ran, the strings below would be empty and their checks would say
        // nothing about the page.
        REQUIRE(ran);
        CHECK(caption.find(L"Sample") != std::wstring::npos);
        CHECK(tabs == std::vector<std::wstring>{L"Font", L"Pointer"});
        CHECK(shownFace == L"Arial");
        CHECK(shownSize == L"10");
        CHECK(!changedBefore);
        CHECK(result == (confirm ? 1 : 0));
        // The Pointer page is never opened, so OK brings one update, from the Font page; a second
        // would make the count 2.
        CHECK(sheet.updates == (confirm ? 1 : 0));
        // The height is the size as typed, not converted to pixels: "14" gives 14.
        CHECK(sheet.font.lfHeight == (confirm ? 14 : 10));
        CHECK(sheet.font.lfWeight == (confirm ? FW_BOLD : FW_NORMAL));
        CHECK(sheet.font.lfUnderline == (confirm ? 1 : 0));
        CHECK(sheet.font.lfItalic == 0);
        CHECK(std::wstring(sheet.font.lfFaceName) == L"Arial");
        CHECK(sheet.fontBlock.Background == (confirm ? RGB(255, 255, 0) : RGB(255, 255, 255)));
        CHECK(sheet.fontBlock.Text == RGB(1, 2, 3));
        CHECK(std::wstring(sheet.pointerBlock.Name) == L"CROSS!");
    }
}

TEST_CASE("a colour list of any style holds the standard colours as item data and selects the one given") {
    struct Case {
        const char* Name;
        DWORD Style;
    };
    // An owner-drawn list without CBS_HASSTRINGS keeps the value it is given in place of a string
    // as the item data. In the other two styles the text and the data are separate. The checks
    // read the item data, so one set of expectations serves all three.
    constexpr Case kCases[] = {
        {"owner-drawn", CBS_OWNERDRAWFIXED},
        {"owner-drawn with texts", CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
        {"plain", 0},
    };
    const ParentWindow parent;
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        const HWND list = parent.CreateChild(WC_COMBOBOXW, 1, {0, 0, 120, 200}, CBS_DROPDOWNLIST | row.Style);
        REQUIRE(list);
        const auto selected = [list] {
            return static_cast<COLORREF>(SendMessageW(list, CB_GETITEMDATA, SendMessageW(list, CB_GETCURSEL, 0, 0), 0));
        };
        HostShrColorComboFill(0, list, RGB(255, 0, 0), 0);
        // Red is one of the sixteen standard colours, so selecting it adds no item.
        CHECK(SendMessageW(list, CB_GETCOUNT, 0, 0) == 16);
        CHECK(selected() == RGB(255, 0, 0));
        // Filled again with a colour of its own: the list is made anew and that colour added last.
        HostShrColorComboFill(0, list, RGB(10, 20, 30), 0);
        // Sixteen and one more, which lands at index 16. Had the first filling stayed, the count
        // would be 33.
        CHECK(SendMessageW(list, CB_GETCOUNT, 0, 0) == 17);
        CHECK(SendMessageW(list, CB_GETCURSEL, 0, 0) == 16);
        CHECK(selected() == RGB(10, 20, 30));
        DestroyWindow(list);
    }
}
