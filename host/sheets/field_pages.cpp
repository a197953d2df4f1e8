#include "host/sheets/field_pages.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <span>
#include <string>

#include "base/flags.h"
#include "base/scoped.h"
#include "core/fields/field_data.h"
#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/sheets/lengths.h"
#include "host/wrappers/engine_request.h"
#include "host/wrappers/fields.h"
#include "include/control_messages.h"
#include "include/engine/field_messages.h"
#include "resources/object_page_ids.h"

namespace {

using FieldFlags = Flags<FieldFlag>;

// A data text of 16000 units or more is refused by the field-data routine, so that is all the box hands back.
constexpr size_t kDataLength = 16000;

// The designer stores no data for a field it only describes; it shows this in its place.
constexpr const wchar_t* kDesignerData = L"??";

// A width typed below 0 reads as no width, one beyond what the engine holds as its widest.
constexpr i32 kWidestField = 0xFFFF;

// The alignment list holds "Right" first, then "Left".
constexpr LRESULT kRightEntry = 0;

constexpr std::array kWidthControls = {IDC_FIELD_WIDTH, IDC_FIELD_WIDTH_LABEL, IDC_FIELD_ALIGNMENT,
                                       IDC_FIELD_ALIGNMENT_LABEL};

FieldFlags AttributesOf(const PropPageData& data) {
    return FieldFlags::FromBits(data.FieldAttributes);
}

LRESULT ToItem(HWND page, int item, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessageW(page, item, message, wParam, lParam);
}

void AddString(HWND page, int item, const PropPageData& data, UINT text) {
    std::array<wchar_t, 32> entry{};
    LoadStringW(data.Library, text, entry.data(), static_cast<int>(entry.size()));
    ToItem(page, item, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.data()));
}

void ShowItems(HWND page, std::span<const int> items, bool shown) {
    for (const int item : items) ShowWindow(GetDlgItem(page, item), shown ? SW_SHOW : SW_HIDE);
}

// The width and the alignment inside it, for a field of fixed width. The list is filled only once.
void ShowWidth(HWND page, const PropPageData& data) {
    RtcSetDlgItemMeasure(page, IDC_FIELD_WIDTH, data.FieldWidth);
    ShowItems(page, kWidthControls, true);
    EnableWindow(GetDlgItem(page, IDC_FIELD_WIDTH), TRUE);
    EnableWindow(GetDlgItem(page, IDC_FIELD_ALIGNMENT), TRUE);
    if (ToItem(page, IDC_FIELD_ALIGNMENT, CB_GETCOUNT) <= 0) {
        AddString(page, IDC_FIELD_ALIGNMENT, data, IDS_ALIGN_RIGHT);
        AddString(page, IDC_FIELD_ALIGNMENT, data, IDS_ALIGN_LEFT);
    }
    const bool right = AttributesOf(data).Has(FieldFlag::RightAligned);
    ToItem(page, IDC_FIELD_ALIGNMENT, CB_SETCURSEL, right ? kRightEntry : kRightEntry + 1);
}

void Check(HWND page, int item, bool on) {
    CheckDlgButton(page, item, on ? BST_CHECKED : BST_UNCHECKED);
}

bool Checked(HWND page, int item) {
    return IsDlgButtonChecked(page, item) == BST_CHECKED;
}

// The text of the data box in a copy of the control's memory; null when memory was refused.
wchar_t* ReadData(HWND page, const PropPageData& data) {
    std::wstring buffer(kDataLength, L'\0');
    GetDlgItemTextW(page, IDC_FIELD_DATA, buffer.data(), static_cast<int>(buffer.size()));
    return HostShrStrDup(data.Context, buffer.c_str(), data.Pool);
}

void IFPageFill(HWND page, PropPageData& data) {
    RtcFieldPageInit(page, data);
    EnableWindow(GetDlgItem(page, IDC_FIELD_NAME), FALSE);
    if (!data.RunTime) {
        EnableWindow(GetDlgItem(page, IDC_FIELD_DATA), FALSE);
        return;
    }
    EnableWindow(GetDlgItem(page, IDC_FIELD_DATA), AttributesOf(data).Has(FieldFlag::AcceptsInput));
    field_page::ShowData(page, data);
}

INT_PTR IFPageCommand(HWND page, PropPageData& data, WPARAM wParam, LPARAM) {
    if (LOWORD(wParam) == IDC_FIELD_FIXED_SIZE && HIWORD(wParam) == BN_CLICKED)
        field_page::FixedSizeClicked(page, data);
    return 0;
}

// The data goes to the field by name, and to the bound grid column through the control.
bool StoreData(RtcControl& control, PropPageData& data) {
    if (!data.RunTime) data.DataValue = HostShrStrDup(data.Context, kDesignerData, data.Pool);
    if (!data.DataValue) return true;
    RtcFieldSetData(control.Window, data.FieldName, data.DataValue);
    if (control.Gone()) return false;
    SendMessageW(control.Window, RCM_SETFIELDVALUE, data.FieldId, reinterpret_cast<LPARAM>(data.DataValue));
    return !control.Gone();
}

constexpr PageKind kInputFieldPage = {
    .HelpTopic = 249,
    .Update = &PropPageData::InputFieldUpdate,
    .Fill = IFPageFill,
    .ReadBack = RtcIFPageRead,
    .Command = IFPageCommand,
    .Other = nullptr,
};

}  // namespace

void RtcFieldPageInit(HWND page, const PropPageData& data) {
    SetDlgItemTextW(page, IDC_FIELD_NAME, data.FieldName ? data.FieldName : L"");
    const FieldFlags attributes = AttributesOf(data);
    if (attributes.Has(FieldFlag::FixedWidth)) {
        ShowWidth(page, data);
    } else {
        field_page::HideWidth(page);
    }
    Check(page, IDC_FIELD_FIXED_SIZE, attributes.Has(FieldFlag::FixedWidth));
    Check(page, IDC_FIELD_MULTILINE, attributes.Has(FieldFlag::MultiLine));
}

bool RtcIFPageRead(HWND page, PropPageData& data) {
    data.DataValue = ReadData(page, data);
    data.DataChanged = TRUE;
    field_page::ReadLayout(page, data);
    return true;
}

namespace field_page {

std::wstring LowerCase(std::wstring text) {
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

void HideWidth(HWND page) {
    ShowItems(page, kWidthControls, false);
}

void FixedSizeClicked(HWND page, PropPageData& data) {
    FieldFlags attributes = AttributesOf(data);
    attributes.Set(FieldFlag::FixedWidth, Checked(page, IDC_FIELD_FIXED_SIZE));
    data.FieldAttributes = attributes.Bits();
    if (attributes.Has(FieldFlag::FixedWidth)) {
        ShowWidth(page, data);
    } else {
        field_page::HideWidth(page);
    }
}

// A list without a choice, as the page has while the width is not fixed, leaves the alignment as it was.
void ReadLayout(HWND page, PropPageData& data) {
    FieldFlags attributes = AttributesOf(data);
    attributes.Set(FieldFlag::MultiLine, Checked(page, IDC_FIELD_MULTILINE));
    const LRESULT chosen = ToItem(page, IDC_FIELD_ALIGNMENT, CB_GETCURSEL);
    if (chosen != CB_ERR) attributes.Set(FieldFlag::RightAligned, chosen == kRightEntry);
    data.FieldAttributes = attributes.Bits();
    data.FieldWidth = static_cast<u16>(std::clamp(RtcGetDlgItemMeasure(page, IDC_FIELD_WIDTH), 0, kWidestField));
}

void ShowData(HWND page, const PropPageData& data) {
    const auto* text = reinterpret_cast<const wchar_t*>(SendMessageW(data.Engine, WLM_LOCKFIELDTEXT, data.FieldId, 0));
    // The engine keeps the text locked until it hears the unlock, which it wants even when it had no text to give.
    const Finally unlock([&data] { SendMessageW(data.Engine, WLM_UNLOCKFIELDTEXT, data.FieldId, 0); });
    SetDlgItemTextW(page, IDC_FIELD_DATA, text ? text : L"");
}

bool ApplyToEngine(const PropPageData& data) {
    const ControlHold control(data.Control);
    if (!control) return false;
    SendEngine(*control, WLM_SETOBJECTATTRS, data.FieldAttributes);
    if (control->Gone()) return false;
    // A width of 0 is no width: the field keeps the one it has.
    if (AttributesOf(data).Has(FieldFlag::FixedWidth) && data.FieldWidth > 0)
        SendEngine(*control, WLM_SETFIELDWIDTH, data.FieldWidth);
    return !control->Gone();
}

}  // namespace field_page

INT_PTR CALLBACK RTC_DlgIFProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return RtcPageProcedure(kInputFieldPage, page, message, wParam, lParam);
}

int WINAPI RTC_IFUpdate(void* parameter) {
    auto& data = *static_cast<PropPageData*>(parameter);
    const ControlHold control(data.Control);
    data.Applied = TRUE;
    if (!control) return 1;
    if (data.DataChanged && !StoreData(*control, data)) return 1;
    if (data.RunTime) {
        field_page::ApplyToEngine(data);
    } else {
        RtcDesignerCall<DesignerEntry::ModifyColumn>(*control, static_cast<const wchar_t*>(data.FieldName),
                                                     static_cast<int>(data.FieldAttributes),
                                                     static_cast<int>(data.FieldWidth));
    }
    return 1;
}
