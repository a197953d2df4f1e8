// The frame of the host's own property pages.
#include <windows.h>

#include <commctrl.h>

#include "standin/shared/sheet_pages.h"

namespace {

// A dialog procedure's own return value only says that the message was handled. The outcome of a
// notification travels in DWLP_MSGRESULT, so callers must also return TRUE or the sheet ignores
// it.
void Answer(HWND page, LONG_PTR result) {
    SetWindowLongPtrW(page, DWLP_MSGRESULT, result);
}

INT_PTR Notified(const HostPageKind& kind, HWND page, void* block, const NMHDR& notice) {
    switch (notice.code) {
    case PSN_KILLACTIVE: {
        // Only a changed page is validated, so a page nobody touched can be left whatever its
        // controls hold. A kind without Valid accepts everything.
        const bool refused = HostShrPageCanApply(page) && kind.Valid && !kind.Valid(page);
        if (refused) MessageBeep(MB_ICONEXCLAMATION);
        Answer(page, refused);
        return TRUE;
    }
    case PSN_APPLY:
        if (HostShrPageCanApply(page)) {
            // The controls go into the block first, so that the update callback sees the new
            // values.
            kind.ReadBack(page, block);
            if (const HostPageUpdate update = kind.UpdateOf(block)) update(block);
            // The watched sheet also clears the page's Changed mark on this message, so a second
            // Apply without an edit calls no update.
            SendMessageW(GetParent(page), PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0);
        }
        Answer(page, PSNRET_NOERROR);
        return TRUE;
    default: return FALSE;
    }
}

INT_PTR Handle(const HostPageKind& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        // With a null parameter the page stays unfilled, and the later messages that need the
        // block return FALSE below.
        if (void* block = HostShrPageAttach(page, reinterpret_cast<void*>(record->lParam))) kind.Fill(page, block);
        return TRUE;
    }
    // Owner-drawn lists are measured as they are made, before the page has its block.
    if (message == WM_MEASUREITEM) {
        HostShrColorComboMeasure(page, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }
    void* block = HostShrPageGetData(page);
    if (!block) return FALSE;
    switch (message) {
    case WM_COMMAND:
        HostShrPageCommand(page, message, wParam, lParam);
        // HostShrPageCommand does not count CBN_EDITCHANGE as a change, so typing in this combo is
        // marked here.
        if (LOWORD(wParam) == kind.TypedCombo && HIWORD(wParam) == CBN_EDITCHANGE) MarkPageChanged(page);
        return FALSE;
    case WM_DRAWITEM: HostShrColorComboDraw(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_NOTIFY: return Notified(kind, page, block, *reinterpret_cast<const NMHDR*>(lParam));
    default: return FALSE;
    }
}

}  // namespace

INT_PTR RunHostPage(const HostPageKind& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    const INT_PTR result = Handle(kind, page, message, wParam, lParam);
    // Comes last: after WM_INITDIALOG it clears marks that Fill caused, and on WM_DESTROY it
    // forgets the block, which Handle may still need.
    HostShrPageRelease(page, message);
    return result;
}
