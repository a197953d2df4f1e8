#include "tools/dialogs/dialog_frame.h"

#include <algorithm>

#include "base/gdi.h"
#include "base/module.h"
#include "tools/dialogs/color_list.h"

namespace {

constexpr COLORREF kControlGray = RGB(0xC0, 0xC0, 0xC0);

// By how many pixels a combo box's rows fall short of the dialog base unit.
constexpr int kListRowShortfall = 3;
constexpr int kSelectionFieldShortfall = 2;

int CenteredStart(int low, int high, int extent, int screenExtent) {
    const int center = std::min((low + high) / 2, screenExtent - extent / 2);
    return std::max(center - extent / 2, 0);
}

}  // namespace

INT_PTR DlgRun(int dialogTemplate, HWND parent, DLGPROC procedure, void* block) {
    const auto parameter = reinterpret_cast<LPARAM>(block);
    return DialogBoxParamW(ThisModule(), MAKEINTRESOURCEW(dialogTemplate), parent, procedure, parameter);
}

void DlgCenter(HWND reference, HWND dialog) {
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT area{};
    if (!GetWindowRect(reference, &area) || IsRectEmpty(&area)) area = screen;
    RECT frame{};
    GetWindowRect(dialog, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    MoveWindow(dialog, CenteredStart(area.left, area.right, width, screen.right),
               CenteredStart(area.top, area.bottom, height, screen.bottom), width, height, FALSE);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
}

INT_PTR DlgGrayControl(WPARAM dc) {
    SetBkColor(reinterpret_cast<HDC>(dc), kControlGray);
    return reinterpret_cast<INT_PTR>(GetStockObject(LTGRAY_BRUSH));
}

INT_PTR DlgGrayIfDisabled(WPARAM dc, LPARAM control) {
    return IsWindowEnabled(reinterpret_cast<HWND>(control)) ? FALSE : DlgGrayControl(dc);
}

void DlgBlitBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, DWORD operation) {
    const UniqueDC source(CreateCompatibleDC(dc));
    const GdiSelection selection = SelectInto(source.Get(), bitmap);
    if (selection) BitBlt(dc, x, y, width, height, source.Get(), 0, 0, operation);
}

void DlgEraseBackground(HWND dialog, HDC dc) {
    const RECT client = ClientRectOf(dialog);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

void DlgMeasureItem(HWND dialog, MEASUREITEMSTRUCT& item) {
    RECT box{};
    GetWindowRect(GetDlgItem(dialog, static_cast<int>(item.CtlID)), &box);
    item.itemWidth = static_cast<UINT>(box.right - box.left);
    if (item.CtlType == ODT_LISTBOX) {
        item.itemHeight = static_cast<UINT>((box.bottom - box.top) / kColorListRows);
        return;
    }
    const bool selectionField = static_cast<int>(item.itemID) < 0;
    item.itemHeight = HIWORD(GetDialogBaseUnits()) - (selectionField ? kSelectionFieldShortfall : kListRowShortfall);
}
