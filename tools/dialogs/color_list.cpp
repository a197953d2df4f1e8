#include "tools/dialogs/color_list.h"

#include <algorithm>
#include <array>

#include "base/gdi.h"
#include "base/user.h"

namespace {

// Each column holds a bright colour above its dark form.
constexpr std::array<COLORREF, 16> kColors = {
    0x0000FF, 0x00007F, 0x00FFFF, 0x007F7F, 0x00FF00, 0x007F00, 0xFFFF00, 0x7F7F00,
    0xFF0000, 0x7F0000, 0xFF00FF, 0x7F007F, 0xC0C0C0, 0x7F7F7F, 0xFFFFFF, 0x000000,
};
constexpr int kColumns = kColors.size() / kColorListRows;

void FitColumns(HWND list) {
    const RECT client = ClientRectOf(list);
    const int columnWidth = client.right / kColumns;
    SendMessageW(list, LB_SETCOLUMNWIDTH, columnWidth, 0);
    SetWindowPos(list, nullptr, 0, 0, columnWidth * kColumns, client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DrawBox(HDC dc, RECT box, int inset, int stockPen) {
    const GdiSelection pen = SelectInto(dc, GetStockObject(stockPen));
    InflateRect(&box, -inset, -inset);
    Rectangle(dc, box.left, box.top, box.right - 1, box.bottom - 1);
}

}  // namespace

int DlgFillColorList(HWND list, COLORREF color) {
    FitColumns(list);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const COLORREF offered : kColors) SendMessageW(list, LB_ADDSTRING, 0, offered);
    const auto found = std::ranges::find(kColors, color);
    return found == kColors.end() ? kBlackColorIndex : static_cast<int>(found - kColors.begin());
}

void DlgDrawColorSwatch(const DRAWITEMSTRUCT& item) {
    if (static_cast<int>(item.itemID) < 0 || !(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    const auto color = static_cast<COLORREF>(item.itemData);
    const UniqueBrush brush(CreateSolidBrush(color));
    const GdiSelection selection = SelectInto(item.hDC, brush.Get());
    DrawBox(item.hDC, item.rcItem, 0, BLACK_PEN);
    if (!(item.itemState & ODS_SELECTED)) return;
    DrawBox(item.hDC, item.rcItem, 1, WHITE_PEN);
    if (color != kColors[kBlackColorIndex]) DrawBox(item.hDC, item.rcItem, 2, BLACK_PEN);
}

bool DlgIsNewlySelected(const DRAWITEMSTRUCT& item) {
    return static_cast<int>(item.itemID) >= 0 && (item.itemAction & ODA_SELECT) && (item.itemState & ODS_SELECTED);
}
