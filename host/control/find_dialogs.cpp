#include "host/control/find_dialogs.h"

#include <array>
#include <string_view>

#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "host/control/find_search.h"
#include "host/control/find_state.h"
#include "include/control_messages.h"
#include "include/host_shared.h"
#include "resources/control_menu_ids.h"
#include "resources/find_dialog_ids.h"

namespace {

// The texts that the dialogs read are cut to this many characters.
constexpr int kFindTextLength = 255;
using FieldText = std::array<wchar_t, kFindTextLength + 1>;

constexpr UINT kDirectionTexts[] = {IDS_FIND_DOWN, IDS_FIND_UP, IDS_FIND_ALL};

FieldText ItemText(HWND dialog, int id) {
    FieldText text{};
    GetDlgItemTextW(dialog, id, text.data(), static_cast<int>(text.size()));
    return text;
}

FieldText LoadedText(const RtcControl& control, UINT id) {
    FieldText text{};
    LoadStringW(control.LibraryInstance, id, text.data(), static_cast<int>(text.size()));
    return text;
}

// The old text goes back to the control's memory context. An empty search text counts as none; an empty replacement
// is kept, since it replaces a hit with nothing.
void Keep(RtcControl& control, wchar_t*& slot, const FieldText& text, bool keepEmpty) {
    if (slot) HostShrFree(control.Context, slot);
    slot = text[0] || keepEmpty ? HostShrStrDup(control.Context, text.data(), control.Pool) : nullptr;
}

bool Checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void Check(HWND dialog, int id, BOOL on) {
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

FindDirection ChosenDirection(HWND dialog, const RtcControl& control) {
    const HWND list = GetDlgItem(dialog, IDC_FIND_DIRECTION);
    FieldText chosen{};
    const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR || SendMessageW(list, CB_GETLBTEXTLEN, index, 0) > kFindTextLength) return FindDirection::All;
    SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(chosen.data()));
    if (lstrcmpiW(chosen.data(), LoadedText(control, IDS_FIND_UP).data()) == 0) return FindDirection::Up;
    if (lstrcmpiW(chosen.data(), LoadedText(control, IDS_FIND_DOWN).data()) == 0) return FindDirection::Down;
    return FindDirection::All;
}

RtcControl* DialogControl(HWND dialog) {
    return static_cast<RtcControl*>(RtcPropRecord(dialog, ControlProperty::FindDialog));
}

// Without the property no later message could reach the control, so the dialog ends at once, and no search follows.
void OpenDialog(HWND dialog, LPARAM lParam) {
    auto& control = *reinterpret_cast<RtcControl*>(lParam);
    if (!RtcSetProp(dialog, &control, ControlProperty::FindDialog)) {
        control.Find->Direction = FindDirection::None;
        EndDialog(dialog, -1);
        return;
    }
    RtcFindDlgInit(dialog, control);
    HostShrDialogInit(dialog);
}

void CloseDialog(HWND dialog) {
    RtcRemoveProp(dialog, ControlProperty::FindDialog);
    EndDialog(dialog, 0);
}

void Cancel(HWND dialog, RtcControl& control) {
    control.Find->Direction = FindDirection::None;
    CloseDialog(dialog);
}

void ReadReplacement(HWND dialog, RtcControl& control) {
    RtcFindDlgRead(dialog, control);
    Keep(control, control.Find->ReplaceText, ItemText(dialog, IDC_FIND_REPLACEMENT), true);
}

void Replace(HWND dialog, RtcControl& control) {
    ReadReplacement(dialog, control);
    if (RtcFindDo(control) >= 1 && !control.Gone()) RtcFindReplaceSel(control);
}

void ReplaceAll(HWND dialog, RtcControl& control) {
    ReadReplacement(dialog, control);
    RtcFindReplaceAll(control);
}

// The buttons of the Replace dialog that search: the dialog stays open after each, unless the host destroyed the
// control meanwhile.
bool ReplaceCommand(HWND dialog, RtcControl& control, WORD id) {
    switch (id) {
    case IDC_FIND_NEXT:
        RtcFindDlgRead(dialog, control);
        RtcFindDo(control);
        break;
    case IDC_FIND_REPLACE: Replace(dialog, control); break;
    case IDC_FIND_REPLACE_ALL: ReplaceAll(dialog, control); break;
    case IDCANCEL: Cancel(dialog, control); return true;
    default: return false;
    }
    if (control.Gone()) CloseDialog(dialog);
    return true;
}

bool FindCommand(HWND dialog, RtcControl& control, WORD id) {
    switch (id) {
    case IDOK:
        RtcFindDlgRead(dialog, control);
        CloseDialog(dialog);
        return true;
    case IDCANCEL: Cancel(dialog, control); return true;
    default: return false;
    }
}

using DialogCommand = bool (*)(HWND dialog, RtcControl& control, WORD id);

// A dialog that ends some other way still gives its property's block back.
INT_PTR FindDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, DialogCommand command) {
    switch (message) {
    case WM_INITDIALOG: OpenDialog(dialog, lParam); return TRUE;
    case WM_COMMAND: {
        RtcControl* control = DialogControl(dialog);
        return control && command(dialog, *control, LOWORD(wParam)) ? TRUE : FALSE;
    }
    case WM_DESTROY: RtcRemoveProp(dialog, ControlProperty::FindDialog); return FALSE;
    default: return FALSE;
    }
}

INT_PTR RunDialog(RtcControl& control, WORD templateId, DLGPROC procedure) {
    return HostShrDialogBoxHelp(control.LibraryInstance, MAKEINTRESOURCEW(templateId), control.Find->Control, procedure,
                                reinterpret_cast<LPARAM>(&control));
}

}  // namespace

void RtcFindDlgInit(HWND dialog, const RtcControl& control) {
    const FindState& find = *control.Find;
    Check(dialog, IDC_FIND_MATCH_CASE, find.MatchCase);
    Check(dialog, IDC_FIND_WHOLE_WORDS, find.WholeWords);
    const HWND list = GetDlgItem(dialog, IDC_FIND_DIRECTION);
    LRESULT added = CB_ERR;
    for (const UINT id : kDirectionTexts) {
        added = SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadedText(control, id).data()));
    }
    SendMessageW(list, CB_SETCURSEL, added, 0);
    SendDlgItemMessageW(dialog, IDC_FIND_TEXT, EM_LIMITTEXT, kFindTextLength, 0);
    SendDlgItemMessageW(dialog, IDC_FIND_REPLACEMENT, EM_LIMITTEXT, kFindTextLength, 0);
    if (find.SearchText) SetDlgItemTextW(dialog, IDC_FIND_TEXT, find.SearchText);
}

void RtcFindDlgRead(HWND dialog, RtcControl& control) {
    FindState& find = *control.Find;
    find.MatchCase = Checked(dialog, IDC_FIND_MATCH_CASE) ? TRUE : FALSE;
    find.WholeWords = Checked(dialog, IDC_FIND_WHOLE_WORDS) ? TRUE : FALSE;
    Keep(control, find.SearchText, ItemText(dialog, IDC_FIND_TEXT), false);
    find.Direction = ChosenDirection(dialog, control);
}

INT_PTR CALLBACK RTC_Find_Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return FindDialogMessage(dialog, message, wParam, lParam, FindCommand);
}

INT_PTR CALLBACK RTC_Replace_Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return FindDialogMessage(dialog, message, wParam, lParam, ReplaceCommand);
}

INT_PTR RtcFindDlgOpenPlain(RtcControl& control) {
    return RunDialog(control, IDD_FIND, RTC_Find_Proc);
}

int RtcReplaceDlgOpen(RtcControl& control) {
    RunDialog(control, IDD_REPLACE, RTC_Replace_Proc);
    return 0;
}

int RtcFindCommand(RtcControl& control, UINT command) {
    switch (command) {
    case RCM_FIND:
    case IDM_CONTROL_FIND:
        // A dialog that could not be made has chosen nothing.
        if (RtcFindDlgOpenPlain(control) != -1 && !control.Gone()) RtcFindDo(control);
        return 0;
    case RCM_FINDNEXT:
    case IDM_CONTROL_FIND_NEXT: RtcFindOnward(control); return 0;
    case RCM_FINDPRIOR:
    case IDM_CONTROL_FIND_PREVIOUS: RtcFindBackward(control); return 0;
    default: return -1;
    }
}
