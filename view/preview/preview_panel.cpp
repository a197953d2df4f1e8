// The preview's panel: the paper and the margins in document units, the page shown, and the buttons for the pages
// before and after it.
#include <algorithm>

#include "base/drawing.h"
#include "base/module.h"
#include "base/user.h"
#include "core/dialog_items.h"
#include "include/tool_messages.h"
#include "include/window_classes.h"
#include "resources/preview_ids.h"
#include "view/preview/preview.h"
#include "view/preview/preview_parts.h"

namespace {

// Around each button's bitmap, for its frame and its pressed shift.
constexpr int kButtonRoom = 6;
constexpr Flags<ButtonAlignment> kCentred{BGA_HCENTER, BGA_VCENTER};

struct ValueItem {
    PanelValue Value;
    int Item;
};
constexpr ValueItem kValueItems[] = {
    {PanelValue::PageWidth, IDC_PREVIEW_WIDTH},   {PanelValue::PageHeight, IDC_PREVIEW_HEIGHT},
    {PanelValue::LeftMargin, IDC_PREVIEW_LEFT},   {PanelValue::TopMargin, IDC_PREVIEW_TOP},
    {PanelValue::RightMargin, IDC_PREVIEW_RIGHT}, {PanelValue::BottomMargin, IDC_PREVIEW_BOTTOM},
};

void LoadBitmaps(PreviewBlock& block) {
    int id = IDB_PREVIEW_PREVIOUS;
    for (HBITMAP& bitmap : block.Bitmaps) {
        bitmap = static_cast<HBITMAP>(LoadImageW(ThisModule(), MAKEINTRESOURCEW(id++), IMAGE_BITMAP, 0, 0,
                                                 LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
    }
}

Button3ItemDesc ImageButton(HBITMAP image, HBITMAP disabled) {
    Button3ItemDesc item;
    item.Image = image;
    item.DisabledImage = disabled;
    item.ImageAlignment = kCentred;
    item.TextAlignment = kCentred;
    return item;
}

void BuildButtons(HWND panel, const PreviewBlock& block) {
    const SIZE image = BitmapSize(block.Bitmaps[0]);
    Button3BlockOf<2> buttons;
    buttons.Header = {.Count = 2,
                      .GroupFlags = {BGF_FIXEDCELLS, BGF_PUSH, BGF_FOCUSFRAME},
                      .CellWidth = static_cast<u16>(image.cx + kButtonRoom),
                      .CellHeight = static_cast<u16>(image.cy + kButtonRoom)};
    buttons.Items[kButtonPrevious] = ImageButton(block.Bitmaps[0], block.Bitmaps[1]);
    buttons.Items[kButtonNext] = ImageButton(block.Bitmaps[2], block.Bitmaps[3]);
    SendDlgItemMessageW(panel, IDC_PREVIEW_BUTTONS, TBM_RECREATE, 0, reinterpret_cast<LPARAM>(&buttons));
}

// The panel's extent in the frame, one past its right and bottom edges.
void StoreSize(HWND panel, PreviewBlock& block) {
    RECT bounds{};
    GetWindowRect(panel, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(panel), reinterpret_cast<POINT*>(&bounds), 2);
    block.PanelWidth = static_cast<u16>(std::max<LONG>(bounds.right + 1, 0));
    block.PanelHeight = static_cast<u16>(std::max<LONG>(bounds.bottom + 1, 0));
}

void InitPanel(HWND panel, const PreviewHandles& handles) {
    SetPropW(panel, kLoParamProperty, handles.Instance);
    SetPropW(panel, kHiParamProperty, handles.Block);
    const PreviewView block(handles.Block);
    if (!block) return;
    block->PanelFont = DlgSetChildFontsNormal(panel).Release();
    PreviewEditSubclass(panel);
    LoadBitmaps(*block);
    BuildButtons(panel, *block);
    StoreSize(panel, *block);
    EnableWindow(GetDlgItem(panel, IDC_PREVIEW_WIDTH), FALSE);
    EnableWindow(GetDlgItem(panel, IDC_PREVIEW_HEIGHT), FALSE);
}

void PanelDestroyed(HWND panel) {
    if (const PreviewView block(static_cast<HGLOBAL>(GetPropW(panel, kHiParamProperty))); block) {
        DeleteObject(std::exchange(block->PanelFont, nullptr));
    }
    RemovePropW(panel, kLoParamProperty);
    RemovePropW(panel, kHiParamProperty);
}

HBRUSH FaceBrush() {
    return GetSysColorBrush(COLOR_BTNFACE);
}

INT_PTR PanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: InitPanel(panel, *reinterpret_cast<const PreviewHandles*>(lParam)); return FALSE;
    case WM_COMMAND: PreviewPanelCommand(panel, LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_ERASEBKGND: {
        const RECT client = ClientRectOf(panel);
        FillRect(reinterpret_cast<HDC>(wParam), &client, FaceBrush());
        SetWindowLongPtrW(panel, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(FaceBrush());
    case WM_NCDESTROY: PanelDestroyed(panel); return FALSE;
    default: return FALSE;
    }
}

}  // namespace

void PreviewPanelShowValues(HWND panel, PreviewBlock& block) {
    for (const auto& [value, item] : kValueItems) DlgSetItemFixed(panel, item, block.Value(value));
}

void PreviewPanelShowValue(HWND panel, PreviewBlock& block, int item) {
    for (const auto& [value, shown] : kValueItems) {
        if (shown == item) DlgSetItemFixed(panel, item, block.Value(value));
    }
}

// A group without an enabled button would hold the focus that Tab brings it, so Tab passes it by.
void PreviewPanelEnableButtons(HWND panel, bool previous, bool next) {
    const HWND group = GetDlgItem(panel, IDC_PREVIEW_BUTTONS);
    SendMessageW(group, TBM_ENABLE, kButtonPrevious, previous);
    SendMessageW(group, TBM_ENABLE, kButtonNext, next);
    EnableWindow(group, previous || next);
}

INT_PTR CALLBACK WLPreviewPanelWndFn(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return PanelMessage(panel, message, wParam, lParam);
}
