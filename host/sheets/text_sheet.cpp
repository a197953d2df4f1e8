/*
 * Shows and changes the paragraph alignment of the selection. Opening the sheet reads the
 * alignment from the engine into a record on the stack; the page's fill selects it in the list,
 * the read-back stores the user's choice in the same record, and the update sends that to the
 * engine. kSelectedTextPage hands these functions to the shared page procedure.
 */
#include "host/sheets/text_sheet.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/sheets/page_frame.h"
#include "host/sheets/sheet_build.h"
#include "host/sheets/sheets.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/format_messages.h"
#include "resources/object_page_ids.h"
#include "resources/sheet_ids.h"

namespace {

// The list's entries in their order, each with the paragraph alignment it stands for.
struct AlignmentEntry {
    UINT Text;
    u16 Alignment;  // 0 left, 1 right, 2 centre, 3 justify
};
// A row's position doubles as its index in the list box: alignment 3 is shown as entry 1, and
// entry 1 reads back as 3. The list must therefore keep the order in which the strings are added.
constexpr AlignmentEntry kEntries[] = {
    {IDS_ALIGN_CENTER, 2},
    {IDS_ALIGN_JUSTIFY, 3},
    {IDS_ALIGN_LEFT, 0},
    {IDS_ALIGN_RIGHT, 1},
};

void SelectedTextFill(HWND page, PropPageData& data) {
    const HWND list = GetDlgItem(page, IDC_FIELD_ALIGNMENT);
    EnableWindow(list, TRUE);
    for (const AlignmentEntry& entry : kEntries) {
        std::array<wchar_t, 32> text{};
        LoadStringW(data.Library, entry.Text, text.data(), static_cast<int>(text.size()));
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.data()));
    }
    // An alignment that no row has leaves the list without a selection, and the read-back then
    // keeps the value.
    const auto* shown = std::ranges::find(kEntries, data.Alignment, &AlignmentEntry::Alignment);
    if (shown != std::end(kEntries)) SendMessageW(list, CB_SETCURSEL, shown - std::begin(kEntries), 0);
}

constexpr PageKind kSelectedTextPage = {
    .HelpTopic = 246,
    .Update = &PropPageData::SelectedTextUpdate,
    .Fill = SelectedTextFill,
    .ReadBack = RtcSelectedTextPageRead,
    .Command = nullptr,
    .Other = nullptr,
};

}  // namespace

bool RtcSelectedTextPageRead(HWND page, PropPageData& data) {
    const LRESULT chosen = SendDlgItemMessageW(page, IDC_FIELD_ALIGNMENT, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected, so the sign is tested
    // before the cast to size_t.
    if (chosen >= 0 && static_cast<size_t>(chosen) < std::size(kEntries))
        data.Alignment = kEntries[static_cast<size_t>(chosen)].Alignment;
    if (!data.RunTime) {
        const ControlHold control(data.Control);
        if (control) RtcDesignerCall<DesignerEntry::SetNeedSave>(*control);
    }
    return true;
}

INT_PTR CALLBACK RTC_DlgSelectedTextProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return RtcPageProcedure(kSelectedTextPage, page, message, wParam, lParam);
}

int WINAPI RTC_SelectedTextUpdate(void* parameter) {
    auto& data = *static_cast<PropPageData*>(parameter);
    data.Applied = TRUE;
    SendMessageW(data.Engine, WLM_SETALIGNMENT, data.Alignment, 0);
    return 1;
}

int RtcSelectedTextSheetOpen(HWND window) {
    const ControlHold control(window);
    if (!control) return 0;
    PropPageData data{};
    RtcSheetBegin(*control, data, IDD_PAGE_SELECTED_TEXT, &PropPageData::SelectedTextUpdate, RTC_SelectedTextUpdate);
    // Read before the sheet runs, since the fill takes its selection from the record.
    data.Alignment = static_cast<u16>(SendEngine(*control, WLM_GETALIGNMENT));
    SheetPages pages(data);
    pages.AddOwn(IDD_PAGE_SELECTED_TEXT, RTC_DlgSelectedTextProc, false);
    pages.AddFont(data);
    return pages.Run(*control, data, IDS_SHEET_SELECTED_TEXT);
}
