// The two sheets of an input field: the input-field sheet and the computed-field sheet, which in the report designer
// also makes a new computed column.
#include <string>
#include <string_view>

#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/fields/field_names.h"
#include "host/sheets/field_pages.h"
#include "host/sheets/sheet_build.h"
#include "host/sheets/sheets.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/field_messages.h"
#include "resources/object_page_ids.h"
#include "resources/sheet_ids.h"

namespace {

// A new computed column has an empty name, held in a zero-filled block of this size.
constexpr u32 kNewKeyBytes = 512;
// A new computed column takes input and may be edited in place.
constexpr u16 kNewComputeAttributes = 0x24;

constexpr int kFormatOfColumn = 1;
constexpr int kFormatOfCompute = 0;

// The name as the host and the designer know it: the key without its braces, in lower case.
std::wstring NameOfKey(std::wstring_view key) {
    if (key.starts_with(L'{')) key.remove_prefix(1);
    if (key.ends_with(L'}')) key.remove_suffix(1);
    return field_page::LowerCase(std::wstring(key));
}

// The field's key from the control's table, and its name; both empty for an id the table lacks. False when memory was
// refused.
bool TakeNames(const RtcControl& control, PropPageData& data) {
    const wchar_t* key = RtcFieldName(control, data.FieldId);
    const std::wstring_view text = key ? std::wstring_view(key) : std::wstring_view();
    data.FieldKey = HostShrStrDup(control.Context, std::wstring(text).c_str(), control.Pool);
    data.FieldName = HostShrStrDup(control.Context, NameOfKey(text).c_str(), control.Pool);
    return data.FieldKey && data.FieldName;
}

bool TakeNewNames(const RtcControl& control, PropPageData& data) {
    auto* key = static_cast<wchar_t*>(HostShrAlloc(control.Context, kNewKeyBytes, control.Pool));
    if (!key) return false;
    ZeroMemory(key, kNewKeyBytes);
    data.FieldKey = key;
    data.FieldName = HostShrStrDup(control.Context, L"", control.Pool);
    return data.FieldName != nullptr;
}

// The engine answers -1 for a field whose width follows its text: no fixed width.
void ReadFromEngine(const RtcControl& control, PropPageData& data) {
    data.FieldAttributes = static_cast<u16>(SendEngine(control, WLM_GETOBJECTFLAGS));
    const auto width = static_cast<i32>(SendEngine(control, WLM_GETFIELDWIDTH));
    data.FieldWidth = width > 0 ? static_cast<u16>(width) : 0;
}

void AddFormatPage(const RtcControl& control, const PropPageData& data, SheetPages& pages, int ofColumn,
                   PROPSHEETPAGEW& page) {
    page = {};
    RtcDesignerCall<DesignerEntry::FormatPropSheet>(control, static_cast<const wchar_t*>(data.FieldName), &page,
                                                    ofColumn);
    pages.AddDesigner(page);
}

// At run time there is no new computed column to make; the sheet then works on the computed field at the caret.
u32 RunTimeComputeField(const RtcControl& control) {
    const u32 id = RtcCaretObject(control).FieldId();
    return id != 0 && RtcFieldRecord(control, id) ? id : 0;
}

}  // namespace

int RtcInputFieldSheetOpen(HWND window, u32 fieldId) {
    const ControlHold control(window);
    if (!control) return 0;
    PropPageData data{};
    RtcSheetBegin(*control, data, IDD_PAGE_INPUT_FIELD, &PropPageData::InputFieldUpdate, RTC_IFUpdate);
    data.FieldId = fieldId;
    if (!TakeNames(*control, data)) return 0;
    if (data.RunTime) {
        ReadFromEngine(*control, data);
    } else {
        data.FieldAttributes =
            RtcDesignerCall<DesignerEntry::GetColumnAttributes>(*control, static_cast<const wchar_t*>(data.FieldName));
        data.FieldWidth =
            RtcDesignerCall<DesignerEntry::GetColumnWidth>(*control, static_cast<const wchar_t*>(data.FieldName));
    }
    SheetPages pages(data);
    pages.AddOwn(IDD_PAGE_INPUT_FIELD, RTC_DlgIFProc, false);
    pages.AddFont(data);
    PROPSHEETPAGEW format{};
    PROPSHEETPAGEW validation{};
    if (!data.RunTime) {
        AddFormatPage(*control, data, pages, kFormatOfColumn, format);
        if (!control->Designer->NoValidationPage) {
            RtcDesignerCall<DesignerEntry::ValidationPropSheet>(*control, static_cast<const wchar_t*>(data.FieldName),
                                                                &validation);
            pages.AddDesigner(validation);
        }
    }
    return pages.Run(*control, data, IDS_SHEET_INPUT_FIELD);
}

int RtcComputeSheetOpen(HWND window, u32 fieldId) {
    const ControlHold control(window);
    if (!control) return 0;
    PropPageData data{};
    RtcSheetBegin(*control, data, IDD_PAGE_COMPUTE, &PropPageData::ComputeUpdate, RTC_ComputeUpdate);
    data.FieldId = data.RunTime && fieldId == 0 ? RunTimeComputeField(*control) : fieldId;
    if (data.RunTime && data.FieldId == 0) return 0;
    if (data.FieldId == 0) {
        if (!TakeNewNames(*control, data)) return 0;
        data.FieldAttributes = kNewComputeAttributes;
    } else if (!TakeNames(*control, data)) {
        return 0;
    }
    if (data.RunTime) {
        ReadFromEngine(*control, data);
    } else if (data.FieldId != 0) {
        const auto* name = static_cast<const wchar_t*>(data.FieldName);
        if (const wchar_t* expression = RtcDesignerCall<DesignerEntry::GetComputeExpression>(*control, name))
            data.Expression = HostShrStrDup(control->Context, expression, control->Pool);
        data.FieldAttributes = RtcDesignerCall<DesignerEntry::GetComputeAttributes>(*control, name);
        data.FieldWidth = RtcDesignerCall<DesignerEntry::GetComputeWidth>(*control, name);
    }
    SheetPages pages(data);
    pages.AddOwn(IDD_PAGE_COMPUTE, RTC_DlgComputeProc, false);
    pages.AddFont(data);
    PROPSHEETPAGEW format{};
    if (!data.RunTime) {
        AddFormatPage(*control, data, pages, kFormatOfCompute, format);
        data.FormatPage = format.dwSize != 0 ? reinterpret_cast<void*>(format.lParam) : nullptr;
    }
    return pages.Run(*control, data, IDS_SHEET_COMPUTE);
}
