// The panel's edit controls: each takes every key, so that Tab, Return and Escape reach the panel inside a host that
// runs no dialog loop, and Ctrl+F2 closes the preview from any of them.
#include "base/user.h"
#include "core/dialog_items.h"
#include "include/engine/page_messages.h"
#include "view/preview/preview.h"
#include "view/preview/preview_parts.h"

namespace {

// The edit class's own procedure, the same for every edit of the process.
WNDPROC editClassProc = nullptr;

void SelectAll(HWND edit) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

// Edit, panel, frame, engine window.
HWND EngineWindowOf(HWND edit) {
    return GetParent(GetParent(GetParent(edit)));
}

void TellPanel(HWND edit, WORD code) {
    SendCommandToParent(edit, code);
    if (IsWindow(edit)) SelectAll(edit);
}

bool KeyDown(HWND edit, WPARAM key) {
    switch (key) {
    case VK_F2:
        if (!IsKeyDown(VK_CONTROL)) return false;
        SendMessageW(EngineWindowOf(edit), WLM_TOGGLEPREVIEW, 0, 0);
        return true;
    case VK_TAB: {
        const HWND panel = GetParent(edit);
        SetFocus(GetNextDlgTabItem(panel, edit, IsKeyDown(VK_SHIFT)));
        return true;
    }
    case VK_RETURN: TellPanel(edit, EN_KILLFOCUS); return true;
    case VK_ESCAPE: TellPanel(edit, kEditEscaped); return true;
    default: return false;
    }
}

bool Swallowed(WPARAM character) {
    return character == '\t' || character == '\r' || character == VK_ESCAPE;
}

}  // namespace

void PreviewEditSubclass(HWND panel) {
    if (const WNDPROC replaced = DlgSubclassEdits(panel, WLPreviewEditWndFn);
        replaced && replaced != WLPreviewEditWndFn) {
        editClassProc = replaced;
    }
}

LRESULT CALLBACK WLPreviewEditWndFn(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS: PostMessageW(edit, EM_SETSEL, 0, -1); break;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (KeyDown(edit, wParam)) return 0;
        break;
    case WM_CHAR:
        if (Swallowed(wParam)) return 0;
        break;
    default: break;
    }
    return editClassProc ? CallWindowProcW(editClassProc, edit, message, wParam, lParam)
                         : DefWindowProcW(edit, message, wParam, lParam);
}
