#include "host/control/commands.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <span>

#include "host/control/caret_object.h"
#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/control/file_dialog.h"
#include "host/control/find_dialogs.h"
#include "host/fields/field_reload.h"
#include "host/sheets/caret_sheet.h"
#include "host/wrappers/documents.h"
#include "host/wrappers/fields.h"
#include "host/wrappers/pages.h"
#include "host/wrappers/rows.h"

namespace {

using Command = LRESULT (*)(RtcControl& control);

constexpr int kScrolledLines = 10;

LRESULT ToEngine(const RtcControl& control, UINT message) {
    return SendMessageW(control.Engine, message, 0, 0);
}

// The designer shows the report anew after a command that may have changed the document.
void RedoDesignerView(const RtcControl& control) {
    if (!control.Gone()) RtcDesignerCall<DesignerEntry::RedoView>(control);
}

// The field at the caret goes as a whole, and a designer drops the computed column behind it first.
void DeleteField(RtcControl& control) {
    if (control.Designer) {
        const std::span<wchar_t> name(control.NameBuffer, kNameBufferLength);
        name.front() = L'\0';
        RtcFieldCopyCurrentName(control.Window, name);
        RtcDesignerCall<DesignerEntry::DeleteCompute>(control, static_cast<const wchar_t*>(name.data()));
        if (control.Gone()) return;
    }
    RtcFieldDeleteCurrent(control.Window);
}

// Anything but a field is the selection.
LRESULT Delete(RtcControl& control) {
    LRESULT answer = 0;
    if (RtcCaretObject(control).InField()) {
        DeleteField(control);
    } else {
        answer = ToEngine(control, WM_CLEAR);
    }
    RedoDesignerView(control);
    return answer;
}

template <UINT Message>
LRESULT Forward(RtcControl& control) {
    return ToEngine(control, Message);
}

// What is pasted may bring fields, which the designer's table must know.
LRESULT Paste(RtcControl& control) {
    const LRESULT answer = ToEngine(control, WM_PASTE);
    if (control.Designer && !control.Gone()) RtcFieldsReload(control.Window, FieldReload::Reset);
    return answer;
}

// The check mark of the menu's item, where there is one, says whether header and footer editing is on.
LRESULT SwitchHeaderFooter(RtcControl& control) {
    const DWORD before = CheckMenuItem(control.PopupMenu, IDM_CONTROL_HEADER_FOOTER, MF_BYCOMMAND | MF_CHECKED);
    const bool wasOn = before == MF_CHECKED || before == static_cast<DWORD>(-1);
    return RtcShowHeadFoot(control.Window, wasOn ? FALSE : TRUE);
}

LRESULT ScrollLines(RtcControl& control) {
    return RtcScrollLines(control.Window, kScrolledLines);
}

LRESULT NextPage(RtcControl& control) {
    return RtcScrollNextPage(control.Window);
}

LRESULT NextRow(RtcControl& control) {
    return RtcScrollNextRow(control.Window);
}

// A file whose extension is "rtf", in any case, goes in as RTF; any other as ANSI text.
DocFileType InsertedType(std::wstring_view path) {
    std::array<wchar_t, kFileExtLength> extension{};
    RtcFileExt(path, extension);
    std::ranges::transform(extension, extension.begin(), [](wchar_t c) { return std::towlower(c); });
    return std::wstring_view(extension.data()) == L"rtf" ? DocFileType::Rtf : DocFileType::Text;
}

LRESULT InsertFile(RtcControl& control) {
    ReleaseCapture();
    std::array<wchar_t, kFileDialogPathLength> path{};
    const int chosen = RtcFileDialog(control.LibraryInstance, control.Window, path);
    if (control.Gone()) return chosen;
    if (chosen) RtcOpenDocument(control.Window, path.data(), OpenMode::Insert, InsertedType(path.data()));
    RedoDesignerView(control);
    return chosen;
}

template <WORD Id>
LRESULT Find(RtcControl& control) {
    RtcFindCommand(control, Id);
    return 0;
}

LRESULT Replace(RtcControl& control) {
    return RtcReplaceDlgOpen(control);
}

LRESULT Properties(RtcControl& control) {
    ReleaseCapture();
    const int result = RtcCaretSheetOpen(control);
    RedoDesignerView(control);
    return result;
}

struct CommandRow {
    WORD Id;
    Command Run;
};

constexpr CommandRow kCommands[] = {
    {IDM_CONTROL_DELETE, Delete},
    {IDM_CONTROL_CUT, Forward<WM_CUT>},
    {IDM_CONTROL_COPY, Forward<WM_COPY>},
    {IDM_CONTROL_PASTE, Paste},
    {IDM_CONTROL_HEADER_FOOTER, SwitchHeaderFooter},
    {IDM_CONTROL_SCROLL_LINES, ScrollLines},
    {IDM_CONTROL_NEXT_PAGE, NextPage},
    {IDM_CONTROL_NEXT_ROW, NextRow},
    {IDM_CONTROL_INSERT_FILE, InsertFile},
    {IDM_CONTROL_FIND, Find<IDM_CONTROL_FIND>},
    {IDM_CONTROL_FIND_NEXT, Find<IDM_CONTROL_FIND_NEXT>},
    {IDM_CONTROL_FIND_PREVIOUS, Find<IDM_CONTROL_FIND_PREVIOUS>},
    {IDM_CONTROL_REPLACE, Replace},
    {IDM_CONTROL_PROPERTIES, Properties},
};

}  // namespace

LRESULT RtcCommand(RtcControl& control, WORD id) {
    const auto row = std::ranges::find(kCommands, id, &CommandRow::Id);
    return row == std::end(kCommands) ? 0 : row->Run(control);
}
