// The Compute page: a computed column's field. At run time only its layout may change; in the report designer the
// page also names a new column and edits and verifies its expression through the designer.
#include <windows.h>

#include <prsht.h>

#include <array>
#include <string>
#include <string_view>

#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/fields/field_names.h"
#include "host/sheets/field_pages.h"
#include "include/control_messages.h"
#include "resources/object_page_ids.h"

namespace {

// The longest expression the page hands on, and the longest name, in characters.
constexpr size_t kExpressionLength = 31999;
constexpr size_t kNameLength = 81;
constexpr size_t kMessageLength = 99;

// Ids from this one on are fields the table already holds, which keep their names.
constexpr u32 kFirstExistingId = 10;

constexpr std::array kRunTimeLocked = {IDC_COMPUTE_MORE, IDC_COMPUTE_EXPRESSION, IDC_FIELD_NAME, IDC_COMPUTE_VERIFY};

HWND Sheet(HWND page) {
    return GetParent(page);
}

std::wstring ItemText(HWND page, int item, size_t most) {
    std::wstring text(most + 1, L'\0');
    text.resize(static_cast<size_t>(GetDlgItemTextW(page, item, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Enable(HWND page, int item, bool on) {
    EnableWindow(GetDlgItem(page, item), on ? TRUE : FALSE);
}

void ComputePageFill(HWND page, PropPageData& data) {
    if (data.FieldId != 0) {
        RtcFieldPageInit(page, data);
        SetDlgItemTextW(page, IDC_COMPUTE_EXPRESSION, data.Expression ? data.Expression : L"");
        Enable(page, IDC_FIELD_NAME, false);
    } else {
        SetDlgItemTextW(page, IDC_FIELD_NAME, L"");
        Enable(page, IDC_FIELD_NAME, true);
        SetDlgItemTextW(page, IDC_COMPUTE_EXPRESSION, L"");
        field_page::HideWidth(page);
    }
    Enable(page, IDC_FIELD_DATA, false);
    if (!data.RunTime) return;
    field_page::ShowData(page, data);
    for (const int item : kRunTimeLocked) Enable(page, item, false);
}

// The designer's expression editor works on what the box holds; when it gives nothing back the box is emptied.
void EditExpression(HWND page, const RtcControl& control, const PropPageData& data) {
    const std::wstring expression = ItemText(page, IDC_COMPUTE_EXPRESSION, kExpressionLength);
    const wchar_t* edited = RtcDesignerCall<DesignerEntry::ModifyExpr>(control, Sheet(page), expression.c_str(),
                                                                       static_cast<const wchar_t*>(data.FieldName));
    if (control.Gone()) return;
    SetDlgItemTextW(page, IDC_COMPUTE_EXPRESSION, edited ? edited : L"");
    if (edited) SendMessageW(Sheet(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
}

INT_PTR ComputePageCommand(HWND page, PropPageData& data, WPARAM wParam, LPARAM) {
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    switch (LOWORD(wParam)) {
    case IDC_FIELD_FIXED_SIZE: field_page::FixedSizeClicked(page, data); return 0;
    case IDC_COMPUTE_MORE: {
        const ControlHold control(data.Control);
        if (control) EditExpression(page, *control, data);
        return 0;
    }
    case IDC_COMPUTE_VERIFY: {
        const ControlHold control(data.Control);
        if (!control) return 0;
        return static_cast<i16>(RtcDesignerCall<DesignerEntry::VerifyExpr>(*control, page, 1));
    }
    default: return 0;
    }
}

void Complain(HWND page, const PropPageData& data, UINT text) {
    std::array<wchar_t, kMessageLength + 1> message{};
    LoadStringW(data.Library, text, message.data(), static_cast<int>(message.size()));
    MessageBoxW(Sheet(page), message.data(), data.Caption, MB_ICONEXCLAMATION);
}

bool IsBlank(std::wstring_view name) {
    return name.find_first_not_of(L" \t\n") == std::wstring_view::npos;
}

// A new column needs a name the designer accepts; an existing one keeps its own, which the designer reports as taken.
bool TakeName(HWND page, const RtcControl& control, PropPageData& data) {
    const std::wstring name = field_page::LowerCase(ItemText(page, IDC_FIELD_NAME, kNameLength));
    if (IsBlank(name)) {
        Complain(page, data, IDS_COMPUTE_NO_NAME);
        return false;
    }
    if (!RtcDesignerCall<DesignerEntry::VerifyComputeName>(control, name.c_str()) && data.FieldId < kFirstExistingId) {
        Complain(page, data, IDS_COMPUTE_NAME_TAKEN);
        return false;
    }
    wchar_t* key = HostShrStrDup(data.Context, name.c_str(), data.Pool);
    wchar_t* copy = HostShrStrDup(data.Context, name.c_str(), data.Pool);
    if (!key || !copy) return false;
    data.FieldKey = key;
    data.FieldName = copy;
    return true;
}

// The designer reads the expression from the page itself; 0 is its verdict on an expression it refuses.
bool TakeExpression(HWND page, const RtcControl& control, PropPageData& data) {
    const std::wstring expression = ItemText(page, IDC_COMPUTE_EXPRESSION, kExpressionLength);
    const u16 type = RtcDesignerCall<DesignerEntry::VerifyExpr>(control, page, 0);
    if (type == 0 || control.Gone()) return false;
    wchar_t* copy = HostShrStrDup(data.Context, expression.c_str(), data.Pool);
    if (!copy) return false;
    data.ExpressionType = type;
    data.Expression = copy;
    if (auto* format = static_cast<DesignerFormatPage*>(data.FormatPage)) {
        format->Name = data.FieldName;
        format->ExpressionType = type;
        format->Expression = data.Expression;
    }
    RtcDesignerCall<DesignerEntry::SetNeedSave>(control);
    return true;
}

// A new column becomes a field at the caret whose table entry holds the column's record. From then on the sheet
// works on that field, so a later Apply changes it in place of adding another.
void AddColumn(RtcControl& control, PropPageData& data) {
    RtcDesignerCall<DesignerEntry::AddCompute>(
        control, static_cast<const wchar_t*>(data.FieldName), static_cast<const wchar_t*>(data.Expression),
        static_cast<int>(data.FieldAttributes), static_cast<int>(data.FieldWidth),
        static_cast<int>(data.ExpressionType));
    if (control.Gone()) return;
    SendMessageW(control.Window, RCM_INSERTFIELD, data.FieldAttributes, reinterpret_cast<LPARAM>(data.FieldName));
    if (control.Gone()) return;
    const RtcComputeBlock block{.Name = data.FieldName, .Expression = data.Expression, .Spare = {}, .Extra = nullptr};
    SendMessageW(control.Window, RCM_SETFIELDRECORD, 0, reinterpret_cast<LPARAM>(&block));
    if (control.Gone()) return;
    const u32 id = RtcFieldLookup(control, RtcFieldKey(control, data.FieldName), FieldLookup::Find);
    if (id != 0) data.FieldId = id;
}

constexpr PageKind kComputePage = {
    .HelpTopic = 248,
    .Update = &PropPageData::ComputeUpdate,
    .Fill = ComputePageFill,
    .ReadBack = RtcFieldPageValidate,
    .Command = ComputePageCommand,
    .Other = nullptr,
};

}  // namespace

bool RtcFieldPageValidate(HWND page, PropPageData& data) {
    field_page::ReadLayout(page, data);
    if (data.RunTime) return true;
    const ControlHold control(data.Control);
    if (!control) return false;
    return TakeName(page, *control, data) && TakeExpression(page, *control, data);
}

INT_PTR CALLBACK RTC_DlgComputeProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return RtcPageProcedure(kComputePage, page, message, wParam, lParam);
}

int WINAPI RTC_ComputeUpdate(void* parameter) {
    auto& data = *static_cast<PropPageData*>(parameter);
    data.Applied = TRUE;
    if (data.RunTime) {
        field_page::ApplyToEngine(data);
        return 1;
    }
    const ControlHold control(data.Control);
    if (!control) return 1;
    if (RtcDesignerCall<DesignerEntry::VerifyComputeName>(*control, static_cast<const wchar_t*>(data.FieldName))) {
        AddColumn(*control, data);
    } else {
        RtcDesignerCall<DesignerEntry::ModifyCompute>(
            *control, static_cast<const wchar_t*>(data.FieldName), static_cast<const wchar_t*>(data.Expression),
            static_cast<int>(data.FieldAttributes), static_cast<int>(data.FieldWidth),
            static_cast<int>(data.ExpressionType));
    }
    return 1;
}
