// The host's Font page: face, size in whole points, style and the two colours of a HostFontPageBlock.
#include <windows.h>

#include <commctrl.h>

#include <cwchar>
#include <cwctype>

#include "base/text.h"
#include "include/host_shared.h"
#include "standin/shared/page_ids.h"
#include "standin/shared/sheet_pages.h"

namespace {

constexpr int kLargestSize = 1638;

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
    const auto combo = reinterpret_cast<HWND>(list);
    // Faces for vertical writing are the same faces again.
    if (font->lfFaceName[0] == L'@') return 1;
    if (SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(font->lfFaceName)) ==
        CB_ERR)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
    return 1;
}

void FillFaces(HWND page, const wchar_t* face) {
    const HWND combo = GetDlgItem(page, IDC_HOST_FONT_FACE);
    SendMessageW(combo, CB_LIMITTEXT, LF_FACESIZE - 1, 0);
    if (const HDC dc = GetDC(nullptr)) {
        LOGFONTW all{};
        all.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExW(dc, &all, AddFace, reinterpret_cast<LPARAM>(combo), 0);
        ReleaseDC(nullptr, dc);
    }
    const auto index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(face));
    if (index != CB_ERR) {
        SendMessageW(combo, CB_SETCURSEL, index, 0);
    } else {
        SetWindowTextW(combo, face);
    }
}

void Check(HWND page, int id, bool on) {
    CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED);
}
bool Checked(HWND page, int id) {
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

COLORREF SelectedColor(HWND page, int id, COLORREF otherwise) {
    const HWND list = GetDlgItem(page, id);
    const auto index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? otherwise : static_cast<COLORREF>(SendMessageW(list, CB_GETITEMDATA, index, 0));
}

void Fill(HWND page, const HostFontPageBlock& block) {
    const LOGFONTW empty{};
    const LOGFONTW& font = block.Font ? *block.Font : empty;
    FillFaces(page, font.lfFaceName);
    SetDlgItemInt(page, IDC_HOST_FONT_SIZE, static_cast<UINT>(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight),
                  FALSE);
    Check(page, IDC_HOST_FONT_BOLD, font.lfWeight >= FW_SEMIBOLD);
    Check(page, IDC_HOST_FONT_ITALIC, font.lfItalic != 0);
    Check(page, IDC_HOST_FONT_UNDERLINE, font.lfUnderline != 0);
    Check(page, IDC_HOST_FONT_STRIKEOUT, font.lfStrikeOut != 0);
    HostShrColorComboFill(0, GetDlgItem(page, IDC_HOST_FONT_TEXT_COLOR), block.Text, 0);
    HostShrColorComboFill(0, GetDlgItem(page, IDC_HOST_FONT_BACK_COLOR), block.Background, 0);
}

// The size must be a whole number of points that a font can have.
bool ReadSize(HWND page, int& size) {
    BOOL read = FALSE;
    const UINT value = GetDlgItemInt(page, IDC_HOST_FONT_SIZE, &read, FALSE);
    if (!read || value == 0 || value > kLargestSize) return false;
    size = static_cast<int>(value);
    return true;
}

void ReadBack(HWND page, HostFontPageBlock& block) {
    int size = 0;
    if (!ReadSize(page, size) || !block.Font) return;
    LOGFONTW& font = *block.Font;
    wchar_t face[LF_FACESIZE]{};
    GetDlgItemTextW(page, IDC_HOST_FONT_FACE, face, LF_FACESIZE);
    if (face[0]) CopyTruncated(font.lfFaceName, face);
    font.lfHeight = size;
    font.lfWeight = Checked(page, IDC_HOST_FONT_BOLD) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = Checked(page, IDC_HOST_FONT_ITALIC);
    font.lfUnderline = Checked(page, IDC_HOST_FONT_UNDERLINE);
    font.lfStrikeOut = Checked(page, IDC_HOST_FONT_STRIKEOUT);
    block.Text = SelectedColor(page, IDC_HOST_FONT_TEXT_COLOR, block.Text);
    block.Background = SelectedColor(page, IDC_HOST_FONT_BACK_COLOR, block.Background);
}

void Answer(HWND page, LONG_PTR result) {
    SetWindowLongPtrW(page, DWLP_MSGRESULT, result);
}

INT_PTR Notified(HWND page, HostFontPageBlock& block, const NMHDR& notice) {
    int size = 0;
    switch (notice.code) {
    case PSN_KILLACTIVE:
        // A size that no font has keeps the user on the page.
        if (HostShrPageCanApply(page) && !ReadSize(page, size)) {
            MessageBeep(MB_ICONEXCLAMATION);
            SetFocus(GetDlgItem(page, IDC_HOST_FONT_SIZE));
            Answer(page, TRUE);
        } else {
            Answer(page, FALSE);
        }
        return TRUE;
    case PSN_APPLY:
        if (HostShrPageCanApply(page)) {
            ReadBack(page, block);
            if (block.Update) block.Update(&block);
            SendMessageW(GetParent(page), PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0);
        }
        Answer(page, PSNRET_NOERROR);
        return TRUE;
    default: return FALSE;
    }
}

INT_PTR Handle(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        auto* block = static_cast<HostFontPageBlock*>(HostShrPageAttach(page, reinterpret_cast<void*>(record->lParam)));
        if (block) Fill(page, *block);
        return TRUE;
    }
    // The colour lists are measured as they are made, before the page has its block.
    if (message == WM_MEASUREITEM) {
        HostShrColorComboMeasure(page, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }
    auto* block = static_cast<HostFontPageBlock*>(HostShrPageGetData(page));
    if (!block) return FALSE;
    switch (message) {
    case WM_COMMAND:
        HostShrPageCommand(page, message, wParam, lParam);
        if (LOWORD(wParam) == IDC_HOST_FONT_FACE && HIWORD(wParam) == CBN_EDITCHANGE) MarkPageChanged(page);
        return FALSE;
    case WM_DRAWITEM: HostShrColorComboDraw(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_NOTIFY: return Notified(page, *block, *reinterpret_cast<const NMHDR*>(lParam));
    default: return FALSE;
    }
}

}  // namespace

extern "C" INT_PTR CALLBACK HostShrFontPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    const INT_PTR result = Handle(page, message, wParam, lParam);
    HostShrPageRelease(page, message);
    return result;
}
