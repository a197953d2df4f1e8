// The designer's Format and Validation pages: each shows the name of the column it was made for.
#include <windows.h>

#include <commctrl.h>

#include "standin/designer/page_ids.h"
#include "standin/designer/state.h"

namespace {

INT_PTR ShowName(HWND page, UINT message, LPARAM lParam, int nameId) {
    if (message == WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        SetDlgItemTextW(page, nameId, reinterpret_cast<const wchar_t*>(record->lParam));
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (code != PSN_APPLY && code != PSN_KILLACTIVE) return FALSE;
        SetWindowLongPtrW(page, DWLP_MSGRESULT, PSNRET_NOERROR);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

// The Format page's parameter is the designer's view of the column; its name is what the page shows.
INT_PTR CALLBACK DesignerFormatPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        const auto* view = reinterpret_cast<const DesignerFormatPage*>(record->lParam);
        SetDlgItemTextW(page, IDC_DESIGNER_FORMAT_NAME, view && view->Name ? view->Name : L"");
        return TRUE;
    }
    return ShowName(page, message, lParam, IDC_DESIGNER_FORMAT_NAME);
}

INT_PTR CALLBACK DesignerValidationPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return ShowName(page, message, lParam, IDC_DESIGNER_VALIDATION_NAME);
}
