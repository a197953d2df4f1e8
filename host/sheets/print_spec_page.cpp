/*
 * Shows and stores the document name, the margins and the paper choices of a print job. The frame
 * calls FillPrintSpec as the page opens and ReadPrintSpec as it is left or applied; between them
 * the record holds the values and the two paper lists. A combo box gives only a position, so
 * reading goes through the same tables and lists that filled it. On Apply, RTC_PrintSpecUpdate
 * hands the record to the designer, the report engine or the control's own settings.
 */
#include "host/sheets/print_spec_page.h"

#include <array>

#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/print/print_settings.h"
#include "host/sheets/lengths.h"
#include "host/sheets/page_frame.h"
#include "host/sheets/paper_lists.h"
#include "host/wrappers/pages.h"
#include "include/host_grid.h"
#include "resources/control_page_ids.h"

namespace {

constexpr u32 kPrintSpecHelp = 322;
constexpr u16 kCentimeter = 2540;
// The orientation value that also asks for the prompt.
constexpr u16 kOrientationWithPrompt = 3;

// The orientation list shows Default, Portrait and Landscape; the values count Default, Landscape and Portrait.
constexpr std::array<UINT, 3> kOrientationNames = {IDS_PAPER_DEFAULT, IDS_ORIENTATION_PORTRAIT,
                                                   IDS_ORIENTATION_LANDSCAPE};
// Runs parallel to kOrientationNames, with the combo box position as the index: position 1 shows
// Portrait and stores PrintOrientation::Portrait. Reordering one table without the other would
// store the wrong orientation.
constexpr std::array<u16, 3> kOrientationAt = {0, static_cast<u16>(PrintOrientation::Portrait),
                                               static_cast<u16>(PrintOrientation::Landscape)};

// The paper part, which only the report engine's settings have.
constexpr std::array kPaperItems = {
    IDC_SPEC_SOURCE, IDC_SPEC_SIZE,       IDC_SPEC_ORIENTATION,  IDC_SPEC_PROMPT,
    IDC_SPEC_PAPER,  IDC_SPEC_SIZE_LABEL, IDC_SPEC_SOURCE_LABEL, IDC_SPEC_ORIENTATION_LABEL};

struct MarginItem {
    int Item;
    i32 PropPageData::*Field;
};
constexpr std::array kMarginItems = {
    MarginItem{IDC_SPEC_LEFT, &PropPageData::MarginLeft},
    MarginItem{IDC_SPEC_RIGHT, &PropPageData::MarginRight},
    MarginItem{IDC_SPEC_TOP, &PropPageData::MarginTop},
    MarginItem{IDC_SPEC_BOTTOM, &PropPageData::MarginBottom},
};

// The entry of a paper list at `index`, walking from the first node; null beyond the list.
const void* EntryAt(const HostList* list, LRESULT index) {
    // A null list is normal here: the lists are made only when the paper part is shown.
    if (!list || index < 0) return nullptr;
    const HostListNode* node = list->First;
    for (; node && index > 0; --index) node = node->Next;
    return node ? node->Entry : nullptr;
}

// Adds the names in list order and selects the entry with the given code. Position and list index
// must agree, because ReadPaperList walks the list by position, so the combo box must not sort its
// strings.
template <typename Entry>
void FillPaperList(HWND page, int item, const HostList* list, u16 code) {
    LRESULT chosen = 0;
    LRESULT index = 0;
    for (const HostListNode* node = list ? list->First : nullptr; node; node = node->Next, ++index) {
        const auto& entry = *static_cast<const Entry*>(node->Entry);
        SendDlgItemMessageW(page, item, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.Name));
        // The test on chosen keeps the first match past position 0: codes 0, 1, 9, 9 with 9 wanted
        // select position 2. A code that the printer does not offer leaves position 0, the default
        // entry.
        if (entry.Code == code && chosen == 0) chosen = index;
    }
    SendDlgItemMessageW(page, item, CB_SETCURSEL, chosen, 0);
}

// The code of the chosen entry: the first entry's without a choice, 0 without a list or past its end.
template <typename Entry>
u16 ReadPaperList(HWND page, int item, const HostList* list) {
    LRESULT chosen = SendDlgItemMessageW(page, item, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR) chosen = 0;
    const auto* entry = static_cast<const Entry*>(EntryAt(list, chosen));
    return entry ? entry->Code : 0;
}

void FillOrientation(HWND page, const PropPageData& data) {
    for (const UINT name : kOrientationNames) {
        std::array<wchar_t, 32> text{};
        LoadStringW(data.Library, name, text.data(), static_cast<int>(text.size()));
        SendDlgItemMessageW(page, IDC_SPEC_ORIENTATION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.data()));
    }
    size_t chosen = 0;
    // Position 0 is already chosen, so the search starts at 1. A value in neither remaining place,
    // such as 3, shows as Default.
    for (size_t index = 1; index < kOrientationAt.size(); ++index)
        if (kOrientationAt[index] == data.Orientation) chosen = index;
    SendDlgItemMessageW(page, IDC_SPEC_ORIENTATION, CB_SETCURSEL, chosen, 0);
}

void FillPaper(HWND page, PropPageData& data) {
    FillOrientation(page, data);
    // An orientation of 3 comes up as Default with the box checked. ReadPrintSpec then stores
    // orientation 0 and prompt 1, so the combined value is split into its two parts and never
    // written back as 3.
    const bool prompt = data.Prompt != 0 || data.Orientation == kOrientationWithPrompt;
    CheckDlgButton(page, IDC_SPEC_PROMPT, prompt ? BST_CHECKED : BST_UNCHECKED);
    // Kept in the record and not just locally, because ReadPaperList needs the same list later to
    // turn a position back into a code.
    data.PaperSizes = RtcFillPaperSizes(data.Context, data.Pool, data.Library);
    FillPaperList<PaperSizeEntry>(page, IDC_SPEC_SIZE, data.PaperSizes, data.PaperSize);
    data.PaperSources = RtcFillPaperSources(data.Context, data.Pool, data.Library);
    FillPaperList<PaperSourceEntry>(page, IDC_SPEC_SOURCE, data.PaperSources, data.PaperSource);
}

void FillPrintSpec(HWND page, PropPageData& data) {
    // The control's own job takes its paper from the printer, so a control of its own has no paper part.
    if (data.RunTime && !data.Embedded) {
        // The combo boxes are left empty as well as hidden. ReadPrintSpec still asks them, gets
        // CB_ERR and stores 0.
        for (const int item : kPaperItems) ShowWindow(GetDlgItem(page, item), SW_HIDE);
    } else {
        FillPaper(page, data);
    }
    SetDlgItemTextW(page, IDC_SPEC_DOCUMENT, data.DocumentName);
    // 31 characters and the terminator fill the record's 32 units, so a typed name is read back
    // whole.
    SendDlgItemMessageW(page, IDC_SPEC_DOCUMENT, EM_LIMITTEXT, kSheetDocumentNameLength - 1, 0);
    // Only the label depends on the unit. The margins are already thousandths of it, so 1500 shows
    // as 1.500 beside either label, and a unit other than 2540 shows the one for inches.
    const bool centimetres = data.Unit == kCentimeter;
    ShowWindow(GetDlgItem(page, IDC_SPEC_CENTIMETERS), centimetres ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(page, IDC_SPEC_INCHES), centimetres ? SW_HIDE : SW_SHOW);
    for (const MarginItem& margin : kMarginItems) RtcSetDlgItemMeasure(page, margin.Item, data.*margin.Field);
}

// Never refuses, so this page does not hold the sheet back: margin text that is no number has
// already become 0, and one out of range has been clamped.
bool ReadPrintSpec(HWND page, PropPageData& data) {
    const LRESULT orientation = SendDlgItemMessageW(page, IDC_SPEC_ORIENTATION, CB_GETCURSEL, 0, 0);
    // An empty combo box answers CB_ERR, which is -1 and fails the first test; the table is
    // indexed only when both tests hold.
    const bool known = orientation >= 0 && static_cast<size_t>(orientation) < kOrientationAt.size();
    data.Orientation = known ? kOrientationAt[static_cast<size_t>(orientation)] : 0;
    data.Prompt = IsDlgButtonChecked(page, IDC_SPEC_PROMPT) == BST_CHECKED ? 1 : 0;
    GetDlgItemTextW(page, IDC_SPEC_DOCUMENT, data.DocumentName, kSheetDocumentNameLength);
    for (const MarginItem& margin : kMarginItems) data.*margin.Field = RtcGetDlgItemMeasure(page, margin.Item);
    data.PaperSize = ReadPaperList<PaperSizeEntry>(page, IDC_SPEC_SIZE, data.PaperSizes);
    data.PaperSource = ReadPaperList<PaperSourceEntry>(page, IDC_SPEC_SOURCE, data.PaperSources);
    return true;
}

constexpr PageKind kPrintSpecPage = {
    .HelpTopic = kPrintSpecHelp,
    .Update = &PropPageData::PrintSpecUpdate,
    .Fill = FillPrintSpec,
    .ReadBack = ReadPrintSpec,
    .Command = nullptr,
    .Other = nullptr,
};

// The engine takes the settings and the margins in two calls. The margin fields of spec stay 0,
// and the real margins follow as an array in the order left, right, top, bottom.
void UpdateReport(const PropPageData& data) {
    RtcPrintSpec spec{};
    // Points into the record, which outlives this call; the cast is needed only because the field
    // is not const.
    spec.DocumentName = const_cast<wchar_t*>(data.DocumentName);
    spec.PaperSize = data.PaperSize;
    spec.PaperSource = data.PaperSource;
    spec.Orientation = static_cast<PrintOrientation>(data.Orientation);
    spec.PromptBeforePrinting = data.Prompt;
    HostGridSetPrintSpec(data.Control, &spec);
    const std::array<i32, 4> margins = {data.MarginLeft, data.MarginRight, data.MarginTop, data.MarginBottom};
    HostGridSetPrintMargins(data.Control, margins.data());
}

// The paper part was hidden, so orientation, paper and prompt are all 0 here.
void UpdateOwn(RtcControl& control, const PropPageData& data) {
    RtcPrintSpec& print = control.Print;
    print.Orientation = static_cast<PrintOrientation>(data.Orientation);
    print.PaperSource = data.PaperSource;
    print.PaperSize = data.PaperSize;
    print.PromptBeforePrinting = data.Prompt;
    // Set through the helper because the record goes away with the sheet: storing its address in
    // the control's settings would leave them pointing at dead memory.
    RtcPrintSpecSetString(control, print.DocumentName, data.DocumentName);
    print.MarginLeft = data.MarginLeft;
    print.MarginRight = data.MarginRight;
    print.MarginTop = data.MarginTop;
    print.MarginBottom = data.MarginBottom;
    // The margins just stored belong to the print settings; the window is given the same four
    // separately.
    RtcSetPageMargins(control.Window, {data.MarginLeft, data.MarginRight, data.MarginTop, data.MarginBottom});
}

// The order of the arguments is the contract with the designer's entry: name, left, right, top,
// bottom, orientation, size, source, prompt. The casts pass the name as a pointer and the u16
// values as int.
void UpdateDesigner(const RtcControl& control, const PropPageData& data) {
    RtcDesignerCall<DesignerEntry::PrintSpecUpdate>(
        control, static_cast<const wchar_t*>(data.DocumentName), data.MarginLeft, data.MarginRight, data.MarginTop,
        data.MarginBottom, static_cast<int>(data.Orientation), static_cast<int>(data.PaperSize),
        static_cast<int>(data.PaperSource), static_cast<int>(data.Prompt));
}

}  // namespace

INT_PTR CALLBACK RTC_DlgPrintSpecProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return RtcPageProcedure(kPrintSpecPage, page, message, wParam, lParam);
}

int WINAPI RTC_PrintSpecUpdate(void* parameter) {
    auto& data = *static_cast<PropPageData*>(parameter);
    // Set before the control is looked up, so the sheet counts as applied even when the control
    // can no longer be held and nothing is written.
    data.Applied = TRUE;
    const ControlHold control(data.Control);
    if (!control) return 1;
    // RunTime is tested first, so in the designer the values go to the designer whatever Embedded
    // says.
    if (!data.RunTime)
        UpdateDesigner(*control, data);
    else if (data.Embedded)
        UpdateReport(data);
    else
        UpdateOwn(*control, data);
    return 1;
}
