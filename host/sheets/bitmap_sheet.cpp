#include "host/sheets/bitmap_sheet.h"

#include <algorithm>
#include <iterator>

#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/sheets/page_frame.h"
#include "host/sheets/sheet_build.h"
#include "host/sheets/sheets.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/field_messages.h"
#include "resources/object_page_ids.h"
#include "resources/sheet_ids.h"

namespace {

// The size modes of the engine, in the order of their buttons: natural size, resizable, resizable keeping the ratio.
constexpr int kModeButtons[] = {IDC_PICTURE_ORIGINAL, IDC_PICTURE_RESIZABLE, IDC_PICTURE_KEEP_RATIO};
constexpr u16 kNaturalSize = 0;

struct NumberItem {
    int Item;
    u16 PropPageData::*Value;
};
constexpr NumberItem kNumbers[] = {
    {IDC_PICTURE_WIDTH, &PropPageData::PictureWidth},
    {IDC_PICTURE_HEIGHT, &PropPageData::PictureHeight},
    {IDC_PICTURE_X, &PropPageData::PictureX},
    {IDC_PICTURE_Y, &PropPageData::PictureY},
};

// A picture of natural size takes no size, only offsets; a resizable one the other way round.
void EnableForMode(HWND page, bool natural) {
    EnableWindow(GetDlgItem(page, IDC_PICTURE_WIDTH), !natural);
    EnableWindow(GetDlgItem(page, IDC_PICTURE_HEIGHT), !natural);
    EnableWindow(GetDlgItem(page, IDC_PICTURE_X), natural);
    EnableWindow(GetDlgItem(page, IDC_PICTURE_Y), natural);
}

void BitmapFill(HWND page, PropPageData& data) {
    for (const NumberItem& number : kNumbers) SetDlgItemInt(page, number.Item, data.*number.Value, FALSE);
    if (data.PictureMode < std::size(kModeButtons)) {
        CheckRadioButton(page, kModeButtons[0], kModeButtons[std::size(kModeButtons) - 1],
                         kModeButtons[data.PictureMode]);
    }
    EnableForMode(page, data.PictureMode == kNaturalSize);
}

INT_PTR BitmapCommand(HWND page, PropPageData&, WPARAM wParam, LPARAM) {
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    const int button = LOWORD(wParam);
    if (std::ranges::find(kModeButtons, button) != std::end(kModeButtons))
        EnableForMode(page, button == IDC_PICTURE_ORIGINAL);
    return 0;
}

constexpr PageKind kBitmapPage = {
    .HelpTopic = 245,
    .Update = &PropPageData::BitmapUpdate,
    .Fill = BitmapFill,
    .ReadBack = RtcBitmapPageRead,
    .Command = BitmapCommand,
    .Other = nullptr,
};

}  // namespace

bool RtcBitmapPageRead(HWND page, PropPageData& data) {
    for (const NumberItem& number : kNumbers)
        data.*number.Value = static_cast<u16>(GetDlgItemInt(page, number.Item, nullptr, FALSE));
    data.PictureMode = IsDlgButtonChecked(page, IDC_PICTURE_ORIGINAL) == BST_CHECKED    ? 0
                       : IsDlgButtonChecked(page, IDC_PICTURE_RESIZABLE) == BST_CHECKED ? 1
                                                                                        : 2;
    return true;
}

INT_PTR CALLBACK RTC_DlgBitmapProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return RtcPageProcedure(kBitmapPage, page, message, wParam, lParam);
}

// The engine holds sizes and offsets in pixels of its reference device, so a value it answered does not always come
// back the same when set again: a picture would shrink a little at each Apply. What is unchanged is not sent.
void SendChanged(const RtcControl& control, UINT get, UINT set, u16 low, u16 high) {
    const auto value = static_cast<DWORD>(MAKELONG(low, high));
    if (static_cast<DWORD>(SendEngine(control, get)) != value) SendEngine(control, set, 0, static_cast<LPARAM>(value));
}

// The offset is signed to the engine; the page keeps its 16 bits as they are.
int WINAPI RTC_BitmapUpdate(void* parameter) {
    auto& data = *static_cast<PropPageData*>(parameter);
    data.Applied = TRUE;
    const ControlHold control(data.Control);
    if (!control) return 1;
    SendEngine(*control, WLM_SETPICTMODE, data.PictureMode);
    if (control->Gone()) return 1;
    SendChanged(*control, WLM_GETPICTOFFSET, WLM_SETPICTOFFSET, data.PictureX, data.PictureY);
    if (control->Gone()) return 1;
    SendChanged(*control, WLM_GETPICTSIZE, WLM_SETPICTSIZE, data.PictureWidth, data.PictureHeight);
    if (!control->Gone() && !data.RunTime) RtcDesignerCall<DesignerEntry::SetNeedSave>(*control);
    return 1;
}

int RtcBitmapSheetOpen(HWND window) {
    const ControlHold control(window);
    if (!control) return 0;
    PropPageData data{};
    RtcSheetBegin(*control, data, IDD_PAGE_BITMAP, &PropPageData::BitmapUpdate, RTC_BitmapUpdate);
    data.PictureMode = static_cast<u16>(SendEngine(*control, WLM_GETPICTMODE));
    const auto size = static_cast<DWORD>(SendEngine(*control, WLM_GETPICTSIZE));
    data.PictureWidth = LOWORD(size);
    data.PictureHeight = HIWORD(size);
    const auto offset = static_cast<DWORD>(SendEngine(*control, WLM_GETPICTOFFSET));
    data.PictureX = LOWORD(offset);
    data.PictureY = HIWORD(offset);
    SheetPages pages(data);
    pages.AddOwn(IDD_PAGE_BITMAP, RTC_DlgBitmapProc, false);
    return pages.Run(*control, data, IDS_SHEET_BITMAP);
}
