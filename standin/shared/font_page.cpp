// The host's Font page: face, size in whole points, style and the two colours of a HostFontPageBlock.
#include <windows.h>

#include <commctrl.h>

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

void Fill(HWND page, void* parameter) {
    const auto& block = *static_cast<const HostFontPageBlock*>(parameter);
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

// A size that no font has keeps the user on the page.
bool Valid(HWND page) {
    int size = 0;
    if (ReadSize(page, size)) return true;
    SetFocus(GetDlgItem(page, IDC_HOST_FONT_SIZE));
    return false;
}

// A size that cannot be read leaves the one the block had.
void ReadBack(HWND page, void* parameter) {
    auto& block = *static_cast<HostFontPageBlock*>(parameter);
    block.Text = SelectedColor(page, IDC_HOST_FONT_TEXT_COLOR, block.Text);
    block.Background = SelectedColor(page, IDC_HOST_FONT_BACK_COLOR, block.Background);
    if (!block.Font) return;
    LOGFONTW& font = *block.Font;
    wchar_t face[LF_FACESIZE]{};
    GetDlgItemTextW(page, IDC_HOST_FONT_FACE, face, LF_FACESIZE);
    if (face[0]) CopyTruncated(font.lfFaceName, face);
    if (int size = 0; ReadSize(page, size)) font.lfHeight = size;
    font.lfWeight = Checked(page, IDC_HOST_FONT_BOLD) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = Checked(page, IDC_HOST_FONT_ITALIC);
    font.lfUnderline = Checked(page, IDC_HOST_FONT_UNDERLINE);
    font.lfStrikeOut = Checked(page, IDC_HOST_FONT_STRIKEOUT);
}

HostPageUpdate UpdateOf(const void* block) {
    return static_cast<const HostFontPageBlock*>(block)->Update;
}

constexpr HostPageKind kFontPage{Fill, Valid, ReadBack, UpdateOf, IDC_HOST_FONT_FACE};

}  // namespace

extern "C" INT_PTR CALLBACK HostShrFontPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunHostPage(kFontPage, page, message, wParam, lParam);
}
