// What the editor's modal dialogs share: the caller's block, the background, and the items of owner-drawn lists.
#pragma once

#include <windows.h>

#include <algorithm>
#include <span>
#include <utility>

#include "base/user.h"
#include "core/dialog_items.h"

// Runs a dialog of this library on the caller's block and answers its result.
INT_PTR DlgRun(int dialogTemplate, HWND parent, DLGPROC procedure, void* block);

// Centres the dialog on the reference window, or on the screen if that has no extent, and shows it.
void DlgCenter(HWND reference, HWND dialog);

// The answer to a control-colour message that makes the control light grey.
INT_PTR DlgGrayControl(WPARAM dc);

// The same for a disabled control; the others keep their colours.
INT_PTR DlgGrayIfDisabled(WPARAM dc, LPARAM control);

void DlgBlitBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, DWORD operation);

// The bare bones of every dialog procedure, for RouteToDialog.
inline constexpr wchar_t kDialogBlockProperty[] = L"LOPARAM";
void DlgEraseBackground(HWND dialog, HDC dc);
void DlgMeasureItem(HWND dialog, MEASUREITEMSTRUCT& item);

// The base of a dialog's handler: the window and the caller's block, which holds all that outlives one message.
template <typename DialogBlock>
class BlockDialog {
public:
    using Block = DialogBlock;

    BlockDialog(HWND dialog, Block& block) : dialog_(dialog), block_(block) {}

protected:
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }
    LRESULT SendItem(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendDlgItemMessageW(dialog_, id, message, wParam, lParam);
    }
    bool IsChecked(int id) const { return IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }
    void Check(int id, bool on) const { CheckDlgButton(dialog_, id, on ? BST_CHECKED : BST_UNCHECKED); }
    void Enable(int id, bool on) const { EnableWindow(Item(id), on); }
    void Center() const { DlgCenter(GetParent(dialog_), dialog_); }
    void End(INT_PTR result) const { EndDialog(dialog_, result); }

    // Moves the focus as the Tab key would: an edit control's text is selected, and the default button follows.
    void Focus(int id) const { SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id)), TRUE); }

    // For a block with a field called Font, which keeps the input controls' font from opening to closing.
    void DlgSetChildFonts() const { block_.Font = DlgSetChildFontsNormal(dialog_).Release(); }
    void DeleteChildFont() const { DeleteObject(std::exchange(block_.Font, nullptr)); }

    // Radio buttons that stand for the values 0, 1, 2 and so on. Any other value counts as 0.
    void CheckChoice(std::span<const int> buttons, size_t value) const {
        for (const int button : buttons) Check(button, button == buttons[value < buttons.size() ? value : 0]);
    }
    size_t Choice(std::span<const int> buttons) const {
        const auto found = std::ranges::find_if(buttons, [this](int button) { return IsChecked(button); });
        return found == buttons.end() ? 0 : found - buttons.begin();
    }

    // For check boxes that leave this to the dialog; answers the new state.
    bool Toggle(int id) const {
        Check(id, !IsChecked(id));
        return IsChecked(id);
    }

    HWND dialog_;
    Block& block_;
};

// A whole dialog procedure. It erases the background and measures owner-drawn items: those of a list box as colours,
// those of a combo box as text. Dialog::Handle(message, wParam, lParam) gets the rest, from WM_INITDIALOG to
// WM_DESTROY.
template <typename Dialog>
INT_PTR CALLBACK RouteToDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: DlgEraseBackground(dialog, reinterpret_cast<HDC>(wParam)); return TRUE;
    case WM_MEASUREITEM: DlgMeasureItem(dialog, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return TRUE;
    case WM_INITDIALOG: SetPropW(dialog, kDialogBlockProperty, reinterpret_cast<HANDLE>(lParam)); break;
    }
    auto* block = static_cast<typename Dialog::Block*>(GetPropW(dialog, kDialogBlockProperty));
    if (!block) return FALSE;
    const INT_PTR result = Dialog(dialog, *block).Handle(message, wParam, lParam);
    if (message == WM_DESTROY) RemovePropW(dialog, kDialogBlockProperty);
    return result;
}
