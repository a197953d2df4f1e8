// What the menu does. Every command is one export or two; the status line shows what the last one answered.
#include <windows.h>

#include <commdlg.h>

#include <array>

#include "demo/demo.h"
#include "demo/demo_ids.h"
#include "include/control_messages.h"

namespace {

constexpr wchar_t kTitle[] = L"Wordloom demo";

// The steps of rtcInputFieldLocate.
enum class FieldStep : i16 { First, Last, Next, Previous };

constexpr bool kReplaceDocument = true;

// An on/off setting in the menu: the command, the exports that read and write it, and the setter's
// name as Run takes it.
struct ViewItem {
    WORD Command;
    Export Get;
    Export Set;
    const wchar_t* SetName;
};

// CheckViewItems and RunCommand both walk this table, so a row is enough to have a setting greyed,
// ticked and toggled.
constexpr ViewItem kViewItems[] = {
    {IDM_VIEW_RETURNS, Export::rtc_attrReturnsVisibleGet, Export::rtc_attrReturnsVisibleSet,
     L"rtc_attrReturnsVisibleSet"},
    {IDM_VIEW_SPACES, Export::rtc_attrSpacesVisibleGet, Export::rtc_attrSpacesVisibleSet, L"rtc_attrSpacesVisibleSet"},
    {IDM_VIEW_TABS, Export::rtc_attrTabsVisibleGet, Export::rtc_attrTabsVisibleSet, L"rtc_attrTabsVisibleSet"},
    {IDM_VIEW_FIELD_NAMES, Export::rtc_attrInputFieldNamesVisibleGet, Export::rtc_attrInputFieldNamesVisibleSet,
     L"rtc_attrInputFieldNamesVisibleSet"},
    {IDM_VIEW_WORD_WRAP, Export::rtc_attrWordWrapGet, Export::rtc_attrWordWrapSet, L"rtc_attrWordWrapSet"},
    {IDM_VIEW_PICTURE_FRAME, Export::rtc_attrPictureFrameGet, Export::rtc_attrPictureFrameSet,
     L"rtc_attrPictureFrameSet"},
    {IDM_VIEW_DISPLAY_ONLY, Export::rtc_attrDisplayOnlyGet, Export::rtc_attrDisplayOnlySet, L"rtc_attrDisplayOnlySet"},
};

void Complain(const Demo& demo, const std::wstring& text) {
    MessageBoxW(demo.Window, text.c_str(), kTitle, MB_ICONEXCLAMATION);
}

// The file dialog's choice, or an empty name when it was cancelled.
std::wstring AskForFile(const Demo& demo, const wchar_t* filter, bool saving) {
    // The dialog reads this buffer as the name to propose, so it has to be terminated before the
    // call; zeros propose nothing.
    std::array<wchar_t, MAX_PATH> name{};
    // wstring::copy writes no terminator. Stopping one short of the end keeps the last zero as
    // one, even for a name that is cut.
    if (saving) demo.File.copy(name.data(), name.size() - 1);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = demo.Window;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    // Added to a name typed without an extension, so "letter" comes back as "letter.rtf" and is
    // saved as RTF.
    dialog.lpstrDefExt = L"rtf";
    // Saving asks before it overwrites a file; opening accepts only a file that exists.
    dialog.Flags = saving ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST;
    const BOOL chosen = saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    // The buffer may still hold the proposed name after a cancel, so the answer decides, not the
    // text.
    return chosen ? name.data() : L"";
}

void ShowFileInTitle(const Demo& demo) {
    // Only the part after the last separator of either kind is shown: "C:\docs\a.rtf" gives
    // "a.rtf". A name without one is shown whole.
    const size_t slash = demo.File.find_last_of(L"\\/");
    const std::wstring title = demo.File.substr(slash == std::wstring::npos ? 0 : slash + 1) + L" - " + kTitle;
    SetWindowTextW(demo.Window, title.c_str());
}

// The extension chooses the format: text for ".txt", RTF for any other.
bool SaveDocument(Demo& demo, const std::wstring& file) {
    // An empty name means that the file dialog was cancelled: no message, but false, so that
    // MayClose does not go on closing.
    if (file.empty()) return false;
    if (demo.Run(L"rtcSaveDocument", Export::rtcSaveDocument, file).Number != 1) {
        Complain(demo, L"The document could not be saved as \"" + file + L"\".");
        return false;
    }
    // Set only after a successful save, so a failed Save As leaves the earlier name for the next
    // Save.
    demo.File = file;
    ShowFileInTitle(demo);
    return true;
}

// What the field dialog fills in. The zeroed arrays count as empty strings until then, which
// AskForField and InsertField test by the first character.
struct FieldText {
    std::array<wchar_t, 256> Name{};
    std::array<wchar_t, 256> Data{};
};

// Keeps the caller's FieldText in the dialog's user data from WM_INITDIALOG on, and writes to it
// only on OK, so a cancel leaves it as it was.
INT_PTR CALLBACK FieldDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that come before WM_INITDIALOG; the pointer is used only in the OK branch,
    // which comes later.
    auto* field = reinterpret_cast<FieldText*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetDlgItemTextW(dialog, IDC_FIELD_NAME, reinterpret_cast<FieldText*>(lParam)->Name.data());
        return TRUE;
    }
    // Esc and the close box arrive as IDCANCEL too, so they end the dialog by the same path as the
    // button.
    if (message != WM_COMMAND || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)) return FALSE;
    if (LOWORD(wParam) == IDOK) {
        // The size includes the terminator, so a name longer than 255 characters is cut there.
        GetDlgItemTextW(dialog, IDC_FIELD_NAME, field->Name.data(), static_cast<int>(field->Name.size()));
        GetDlgItemTextW(dialog, IDC_FIELD_DATA, field->Data.data(), static_cast<int>(field->Data.size()));
    }
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
}

// A name and data from the dialog, the name starting as the field at the caret; false when cancelled or unnamed.
bool AskForField(Demo& demo, FieldText& field) {
    const HostResult current = demo.Editor.Call(Export::rtcInputFieldCurrentName);
    // Without a text in the answer the name stays empty. The copy leaves the last element zero, as
    // in AskForFile.
    if (current.Text) current.Text->copy(field.Name.data(), field.Name.size() - 1);
    // The dialog is modal, so the address of the caller's field stays valid until EndDialog. A
    // dialog that could not be created answers -1, which counts as a cancel below.
    const INT_PTR answer = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_DEMO_FIELD), demo.Window,
                                           FieldDialogProc, reinterpret_cast<LPARAM>(&field));
    return answer == IDOK && field.Name[0];
}

void InsertField(Demo& demo) {
    FieldText field;
    if (!AskForField(demo, field)) return;
    // The data goes in by a second call that names the field, so it is made only once the
    // insertion has answered 1.
    if (demo.Run(L"rtcInputFieldInsert", Export::rtcInputFieldInsert, field.Name.data()).Number != 1) return;
    if (field.Data[0])
        demo.Run(L"rtcInputFieldChangeData", Export::rtcInputFieldChangeData, field.Name.data(), field.Data.data());
}

void ChangeFieldData(Demo& demo) {
    FieldText field;
    // Unlike InsertField, this passes empty data on as well, so the user can ask for a field's
    // data to be emptied.
    if (AskForField(demo, field)) {
        demo.Run(L"rtcInputFieldChangeData", Export::rtcInputFieldChangeData, field.Name.data(), field.Data.data());
    }
}

void InsertPicture(Demo& demo) {
    const std::wstring file = AskForFile(demo, L"Bitmaps (*.bmp)\0*.bmp\0", false);
    if (file.empty()) return;
    // This export is checked the other way round from those for documents and fields: 0 is success
    // here, where they answer 1.
    if (demo.Run(L"rtcInsertPicture", Export::rtcInsertPicture, file).Number != 0) {
        Complain(demo, L"The picture \"" + file + L"\" could not be inserted.");
    }
}

// The user picks the printer, and the control shows its cancel dialog.
void Print(Demo& demo) {
    constexpr i16 kWithCancelDialog = 1;
    demo.Run(L"rtcPrintEx", Export::rtcPrintEx, kWithCancelDialog);
}

void TogglePreview(Demo& demo) {
    // The control is asked for its state each time, so the toggle does not depend on a copy kept
    // in the demo.
    const bool open = demo.Editor.Call(Export::rtcIsPreview).Number != 0;
    demo.Run(L"rtcPreview", Export::rtcPreview, static_cast<i16>(open ? 0 : 1));
}

void ToggleView(Demo& demo, const ViewItem& item) {
    const HostResult shown = demo.Editor.Call(item.Get);
    // Sends the opposite of what the getter has just answered: 0 switches the setting on, any
    // other number switches it off.
    demo.Run(item.SetName, item.Set, shown.Number == 0);
}

}  // namespace

// Replaces the control's document with the file. The name and title change only on success, so
// after a failure Save still goes to the earlier file.
bool OpenDocument(Demo& demo, const std::wstring& file) {
    if (demo.Run(L"rtcInsertDocument", Export::rtcInsertDocument, file, kReplaceDocument).Number != 1) {
        Complain(demo, L"The document \"" + file + L"\" could not be opened.");
        return false;
    }
    demo.File = file;
    ShowFileInTitle(demo);
    return true;
}

// Brings the ticks in step with the control by asking each getter anew.
void CheckViewItems(Demo& demo, HMENU menu) {
    for (const ViewItem& item : kViewItems) {
        const HostResult shown = demo.Editor.Call(item.Get);
        // A getter without a value leaves its item greyed and unticked, since there is no state to
        // show or to reverse.
        const bool known = shown.HasValue();
        EnableMenuItem(menu, item.Command, MF_BYCOMMAND | (known ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(menu, item.Command, MF_BYCOMMAND | (known && shown.Number ? MF_CHECKED : MF_UNCHECKED));
    }
    const bool preview = demo.Editor.Call(Export::rtcIsPreview).Number != 0;
    CheckMenuItem(menu, IDM_PRINT_PREVIEW, MF_BYCOMMAND | (preview ? MF_CHECKED : MF_UNCHECKED));
    // This tick comes from the demo's own flag, which RunCommand keeps, and not from a getter.
    CheckMenuItem(menu, IDM_VIEW_HEADER_FOOTER, MF_BYCOMMAND | (demo.HeaderFooterShown ? MF_CHECKED : MF_UNCHECKED));
}

// Answers whether closing may go on: at once for an unmodified document, otherwise as the user
// chooses.
bool MayClose(Demo& demo) {
    if (demo.Editor.Call(Export::rtc_attrModifiedGet).Number == 0) return true;
    const std::wstring question = L"Save the changes to " + (demo.File.empty() ? L"the document" : demo.File) + L"?";
    switch (MessageBoxW(demo.Window, question.c_str(), kTitle, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Yes allows closing only if the save succeeds. A cancelled file dialog gives an empty
        // name, SaveDocument answers false, and the document stays open.
        return SaveDocument(demo, demo.File.empty() ? AskForFile(demo, L"RTF (*.rtf)\0*.rtf\0", true) : demo.File);
    case IDNO: return true;
    // Cancel ends here, and so does a message box that could not be shown; neither loses the
    // changes.
    default: return false;
    }
}

// Answers whether the command is one of the demo's, not whether it succeeded; failures are
// reported on the way.
bool RunCommand(Demo& demo, WORD command) {
    // The filter is pairs of label and pattern, each ended by a zero. The literal's own terminator
    // adds the second zero that ends the list.
    constexpr wchar_t kDocuments[] = L"Documents (*.rtf, *.txt)\0*.rtf;*.txt\0All files\0*.*\0";
    switch (command) {
    case IDM_OPEN: {
        const std::wstring file = AskForFile(demo, kDocuments, false);
        if (!file.empty()) OpenDocument(demo, file);
        return true;
    }
    // A document without a name yet is asked for one, so its first Save works like Save As.
    case IDM_SAVE: SaveDocument(demo, demo.File.empty() ? AskForFile(demo, kDocuments, true) : demo.File); return true;
    case IDM_SAVE_AS: SaveDocument(demo, AskForFile(demo, kDocuments, true)); return true;
    case IDM_PRINT: Print(demo); return true;
    case IDM_PRINT_PREVIEW: TogglePreview(demo); return true;
    // Sent as WM_CLOSE so that leaving by the menu takes the same path as the window's close box.
    case IDM_EXIT: SendMessageW(demo.Window, WM_CLOSE, 0, 0); return true;
    case IDM_UNDO: demo.Run(L"rtcUndo", Export::rtcUndo); return true;
    case IDM_CUT: demo.Run(L"rtcCut", Export::rtcCut); return true;
    case IDM_COPY: demo.Run(L"rtcCopy", Export::rtcCopy); return true;
    case IDM_PASTE: demo.Run(L"rtcPaste", Export::rtcPaste); return true;
    // The search commands go to the control as messages through Request, while the editing
    // commands above call exports through Run.
    case IDM_FIND: demo.Request(L"RCM_FIND", RCM_FIND); return true;
    case IDM_FIND_NEXT: demo.Request(L"RCM_FINDNEXT", RCM_FINDNEXT); return true;
    case IDM_FIND_PREVIOUS: demo.Request(L"RCM_FINDPRIOR", RCM_FINDPRIOR); return true;
    case IDM_REPLACE: demo.Request(L"RCM_REPLACE", RCM_REPLACE); return true;
    case IDM_FIELD_INSERT: InsertField(demo); return true;
    case IDM_FIELD_FIRST: demo.Run(L"rtcInputFieldLocate", Export::rtcInputFieldLocate, FieldStep::First); return true;
    case IDM_FIELD_NEXT: demo.Run(L"rtcInputFieldLocate", Export::rtcInputFieldLocate, FieldStep::Next); return true;
    case IDM_FIELD_DATA: ChangeFieldData(demo); return true;
    case IDM_PICTURE_INSERT: InsertPicture(demo); return true;
    case IDM_MERGE_USE: UseAddressList(demo); return true;
    case IDM_MERGE_NEXT: NextLetter(demo); return true;
    case IDM_MERGE_PREVIOUS: PreviousLetter(demo); return true;
    case IDM_VIEW_HEADER_FOOTER: {
        const bool show = !demo.HeaderFooterShown;
        // The flag follows only an answer of 1, so a refused change leaves the tick as it was and
        // the next try asks for the same state again.
        if (demo.Run(L"rtcShowHeadFoot", Export::rtcShowHeadFoot, show).Number == 1) demo.HeaderFooterShown = show;
        return true;
    }
    default: break;
    }
    // The view settings have no case of their own above; their commands are looked up in the table
    // here.
    for (const ViewItem& item : kViewItems) {
        if (item.Command != command) continue;
        ToggleView(demo, item);
        return true;
    }
    return false;
}
