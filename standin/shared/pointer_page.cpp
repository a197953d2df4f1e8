// The host's Pointer page: the name of the mouse pointer in a HostPointerPageBlock, chosen from the names the
// control knows or typed.
#include <windows.h>

#include <commctrl.h>

#include "base/text.h"
#include "include/host_shared.h"
#include "standin/shared/page_ids.h"
#include "standin/shared/sheet_pages.h"

namespace {

constexpr const wchar_t* kPointerNames[] = {
    L"ARROW!",    L"BEAM!",   L"CROSS!",  L"HOURGLASS!", L"IBEAM!",       L"ICON!", L"SIZE!", L"SIZENWSE!",
    L"SIZENESW!", L"SIZEWE!", L"SIZENS!", L"UPARROW!",   L"APPSTARTING!", L"HELP!", L"NO!",   L"HYPERLINK!",
};

void Fill(HWND page, const HostPointerPageBlock& block) {
    const HWND combo = GetDlgItem(page, IDC_HOST_POINTER_NAME);
    SendMessageW(combo, CB_LIMITTEXT, kHostPointerNameLength - 1, 0);
    for (const wchar_t* name : kPointerNames) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The list finds a name whatever its case.
    const auto index =
        SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(block.Name));
    if (index != CB_ERR) {
        SendMessageW(combo, CB_SETCURSEL, index, 0);
    } else {
        SetWindowTextW(combo, block.Name);
    }
}

INT_PTR Notified(HWND page, HostPointerPageBlock& block, const NMHDR& notice) {
    if (notice.code == PSN_KILLACTIVE) {
        SetWindowLongPtrW(page, DWLP_MSGRESULT, FALSE);
        return TRUE;
    }
    if (notice.code != PSN_APPLY) return FALSE;
    if (HostShrPageCanApply(page)) {
        wchar_t name[kHostPointerNameLength]{};
        GetDlgItemTextW(page, IDC_HOST_POINTER_NAME, name, kHostPointerNameLength);
        CopyTruncated(block.Name, name);
        if (block.Update) block.Update(&block);
        SendMessageW(GetParent(page), PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0);
    }
    SetWindowLongPtrW(page, DWLP_MSGRESULT, PSNRET_NOERROR);
    return TRUE;
}

INT_PTR Handle(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        auto* block =
            static_cast<HostPointerPageBlock*>(HostShrPageAttach(page, reinterpret_cast<void*>(record->lParam)));
        if (block) Fill(page, *block);
        return TRUE;
    }
    auto* block = static_cast<HostPointerPageBlock*>(HostShrPageGetData(page));
    if (!block) return FALSE;
    switch (message) {
    case WM_COMMAND:
        HostShrPageCommand(page, message, wParam, lParam);
        if (LOWORD(wParam) == IDC_HOST_POINTER_NAME && HIWORD(wParam) == CBN_EDITCHANGE) MarkPageChanged(page);
        return FALSE;
    case WM_NOTIFY: return Notified(page, *block, *reinterpret_cast<const NMHDR*>(lParam));
    default: return FALSE;
    }
}

}  // namespace

extern "C" INT_PTR CALLBACK HostShrPointerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    const INT_PTR result = Handle(page, message, wParam, lParam);
    HostShrPageRelease(page, message);
    return result;
}
