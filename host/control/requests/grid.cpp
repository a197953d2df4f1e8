// The report engine's messages to an embedded control, RCM_GRID_ 1303 to 1357. The report's own window procedure does
// the report's share of most of them; the control adds what its fields and pages need: rows shown in the fields,
// the fields' formats, and printing. A number of the range that no row names goes to DefWindowProcW.
#include <array>

#include "host/control/requests/requests.h"
#include "host/fields/data_link.h"
#include "host/fields/field_names.h"
#include "host/print/print_document.h"
#include "host/wrappers/fields.h"
#include "host/wrappers/rows.h"
#include "include/control_messages.h"
#include "include/host_grid.h"
#include "include/window_classes.h"

namespace {

constexpr LRESULT kRefused = -1;

LRESULT PassOn(const RtcControl& control, const ControlMessage& message) {
    return CallWindowProcW(HostGridWndProc, control.Window, message.Message, message.WParam, message.LParam);
}

LRESULT OnPassOn(RtcControl& control, const ControlMessage& message) {
    return PassOn(control, message);
}

LRESULT OnRefuse(RtcControl&, const ControlMessage&) {
    return kRefused;
}

LRESULT OnGetRow(RtcControl& control, const ControlMessage&) {
    return control.CurrentRow;
}

LRESULT OnGetWindow(RtcControl& control, const ControlMessage&) {
    return reinterpret_cast<LRESULT>(control.Window);
}

// The report answers a printer DC, or 0 for the job to find its own printer; it prints the control into its own job
// when its settings say so, and otherwise the DC is the control's to delete.
LRESULT OnPrint(RtcControl& control, const ControlMessage& message) {
    const LRESULT answer = PassOn(control, message);
    if (control.Gone()) return answer;
    const auto printer = reinterpret_cast<HDC>(answer);
    const bool noCancelDialog = message.LParam != 0 || (message.WParam & 1) != 0;
    RtcPrintSpec print{};
    RtcPrintReportSettings(control, printer, noCancelDialog, print);
    if (printer && !print.IntoOpenJob) DeleteDC(printer);
    if (!control.Gone()) HostGridPrintDone(control.Window);
    return answer;
}

// Class names are compared over this many characters.
constexpr int kClassNameLength = 40;

HWND ChildOfClass(HWND parent, const wchar_t* className) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        std::array<wchar_t, kClassNameLength + 1> name{};
        GetClassNameW(child, name.data(), static_cast<int>(name.size()));
        if (wcsncmp(name.data(), className, kClassNameLength) == 0) return child;
    }
    return nullptr;
}

// An open print preview shows the new data at once.
void RepaintPreview(const RtcControl& control) {
    const HWND preview = ChildOfClass(control.Engine, kPreviewClass);
    const HWND page = preview ? ChildOfClass(preview, kPreviewMonitorClass) : nullptr;
    if (!page) return;
    InvalidateRect(page, nullptr, TRUE);
    UpdateWindow(page);
}

LRESULT OnDataLoaded(RtcControl& control, const ControlMessage& message) {
    const LRESULT answer = PassOn(control, message);
    if (answer <= 0 || control.Gone()) return answer;
    control.Options.Set(ControlFlag::DataLoaded);
    control.GridData = HostGridGetObject(control.Window);
    if (control.Gone()) return answer;
    RtcShareData(control, control.Window, BindFill::FirstRow);
    if (!control.Gone()) RepaintPreview(control);
    return answer;
}

LRESULT OnRowFocus(RtcControl& control, const ControlMessage& message) {
    return RtcGridRowFocus(control, static_cast<int>(message.LParam));
}

// Whatever row the report chose, the fields show the first.
LRESULT OnSyncRow(RtcControl& control, const ControlMessage& message) {
    PassOn(control, message);
    if (!control.Gone()) RtcScrollToRow(control.Window, 1);
    return 0;
}

LRESULT OnRetrieved(RtcControl& control, const ControlMessage& message) {
    return RtcGridRetrieve(control, message.LParam);
}

constexpr WPARAM kFieldColumn = 0;
constexpr WPARAM kFieldName = 1;

// The field at the caret: its grid column, or its name as the host writes it in a new string.
LRESULT OnFieldInfo(RtcControl& control, const ControlMessage& message) {
    const u32 id = RtcFieldAtCaret(control);
    if (id == 0) return 0;
    if (message.WParam == kFieldColumn) return RtcFieldColumn(control, id);
    if (message.WParam != kFieldName) return 0;
    const std::span<wchar_t> name(control.NameBuffer, kNameBufferLength);
    name.front() = L'\0';
    RtcFieldCopyCurrentName(control.Window, name);
    return reinterpret_cast<LRESULT>(HostShrStrDup(control.Context, name.data(), control.Pool));
}

LRESULT OnRowDeleted(RtcControl& control, const ControlMessage& message) {
    const LRESULT answer = PassOn(control, message);
    if (!control.Gone()) RtcFieldsUnknown(control);
    return answer;
}

LRESULT OnRefresh(RtcControl& control, const ControlMessage& message) {
    const LRESULT answer = PassOn(control, message);
    if (!control.Gone()) RtcFieldsRefresh(control);
    return answer;
}

LRESULT OnIsCurrentRow(RtcControl& control, const ControlMessage& message) {
    return message.LParam == control.CurrentRow ? 1 : 0;
}

// Return in the field ends its edit in place, which stores the value.
LRESULT OnAcceptField(RtcControl& control, const ControlMessage&) {
    if (RtcFieldAtCaret(control) != 0) SendEngine(control, WM_KEYDOWN, VK_RETURN, LPARAM{0});
    return 0;
}

LRESULT OnHasObject(RtcControl& control, const ControlMessage&) {
    return RtcGridHasObject(control) ? 1 : 0;
}

constexpr ControlRow kGridRequests[] = {
    {RCM_GRID_PRINT, OnPrint},
    {RCM_GRID_1304, OnPassOn},
    {RCM_GRID_1305, OnPassOn},
    {RCM_GRID_DATALOADED, OnDataLoaded},
    {RCM_GRID_ROWFOCUS, OnRowFocus},
    {RCM_GRID_SYNCROW_1308, OnSyncRow},
    {RCM_GRID_1309, OnPassOn},
    {RCM_GRID_SYNCROW_1310, OnSyncRow},
    {RCM_GRID_1311, OnPassOn},
    {RCM_GRID_RETRIEVED, OnRetrieved},
    {RCM_GRID_GETROW, OnGetRow},
    {RCM_GRID_FIELDINFO, OnFieldInfo},
    {RCM_GRID_SCROLLTOROW, RtcScrollToRowRequest},
    {RCM_GRID_SCROLLNEXTROW, AskWrapper<RtcScrollNextRow>},
    {RCM_GRID_SCROLLPRIORROW, AskWrapper<RtcScrollPriorRow>},
    {RCM_GRID_SCROLLNEXTPAGE, AskWrapper<RtcScrollNextPage>},
    {RCM_GRID_SCROLLPRIORPAGE, AskWrapper<RtcScrollPriorPage>},
    {RCM_GRID_ROWCOUNT, OnPassOn},
    {RCM_GRID_1321, OnPassOn},
    {RCM_GRID_1322, OnPassOn},
    {RCM_GRID_1323, OnPassOn},
    {RCM_GRID_1328, OnPassOn},
    {RCM_GRID_ROWDELETED, OnRowDeleted},
    {RCM_GRID_REFRESH, OnRefresh},
    {RCM_GRID_1334, OnGetRow},
    {RCM_GRID_FIELDINFO2, OnFieldInfo},
    {RCM_GRID_1336, OnGetRow},
    {RCM_GRID_ISCURRENTROW, OnIsCurrentRow},
    {RCM_GRID_ACCEPTFIELD, OnAcceptField},
    {RCM_GRID_1339, OnPassOn},
    {RCM_GRID_1340, OnPassOn},
    {RCM_GRID_1341, OnPassOn},
    {RCM_GRID_1343, OnRefuse},
    {RCM_GRID_1344, OnRefuse},
    {RCM_GRID_1345, OnRefuse},
    {RCM_GRID_GETWINDOW, OnGetWindow},
    {RCM_GRID_HASOBJECT, OnHasObject},
};

}  // namespace

ControlFamily GridRequests() {
    return kGridRequests;
}
