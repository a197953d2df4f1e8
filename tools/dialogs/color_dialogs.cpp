/*
 * Runs two dialogs that offer colours in owner-drawn lists, from one template. A traits type
 * supplies the lists, the place in the caller's block that each list fills, and the dialog's
 * answers. A choice is stored while the list draws its new selection, so closing with OK only has
 * to produce the return value.
 */
#include "tools/dialogs/color_dialogs.h"

#include "resources/dialog_ids.h"
#include "tools/dialogs/color_list.h"
#include "tools/dialogs/dialog_frame.h"

namespace {

// `Colors` says which lists the dialog has, which colour each stands for, and what the dialog answers.
template <typename Colors>
class ColorDialog : public BlockDialog<typename Colors::Block> {
public:
    using BlockDialog<typename Colors::Block>::BlockDialog;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG: Open(); return TRUE;
        case WM_DRAWITEM: Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_COMMAND: Command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        // For these messages a dialog procedure returns the brush itself, not TRUE.
        case WM_CTLCOLORSTATIC: return DlgGrayControl(wParam);
        default: return FALSE;
        }
    }

private:
    void Open() {
        this->Center();
        for (const int list : Colors::kLists) {
            // The list must be filled before a row can be selected; the filling also answers which
            // row that is.
            this->SendItem(list, LB_SETCURSEL, DlgFillColorList(this->Item(list), Colors::Of(this->block_, list)));
            // Selecting a row may scroll it into view, so the list is put back to its top
            // afterwards.
            this->SendItem(list, LB_SETTOPINDEX, 0);
        }
    }

    void Draw(const DRAWITEMSTRUCT& item) {
        DlgDrawColorSwatch(item);
        if (DlgIsNewlySelected(item)) Colors::Of(this->block_, item.CtlID) = static_cast<COLORREF>(item.itemData);
    }

    void Command(int id, int code) {
        // Tested first, so that cancelling never reaches Accepted.
        if (id == IDCANCEL) return this->End(Colors::kCancelled);
        // A double click on a colour counts as OK. Accepted is evaluated before End, while the
        // lists can still be asked.
        if (id == IDOK || code == LBN_DBLCLK) this->End(Colors::Accepted(this->dialog_));
    }
};

struct FontColor {
    using Block = COLORREF;
    static constexpr int kLists[] = {IDC_COLOR_LIST};
    static constexpr INT_PTR kCancelled = kNoColorChosen;
    // A reference, because Open reads the colour through it and Draw writes it. With a single list
    // the id does not matter.
    static COLORREF& Of(Block& color, int) { return color; }
    // Answers the selected row, which may be 0, so callers compare with kNoColorChosen rather than
    // test for zero.
    static INT_PTR Accepted(HWND dialog) { return SendDlgItemMessageW(dialog, IDC_COLOR_LIST, LB_GETCURSEL, 0, 0); }
};

struct BackColors {
    using Block = BackColorDlgBlock;
    static constexpr int kLists[] = {IDC_BACK_TEXT, IDC_BACK_FIELD};
    static constexpr INT_PTR kCancelled = FALSE;
    // Any list other than the text's stands for the field colour.
    static COLORREF& Of(Block& colors, int list) { return list == IDC_BACK_TEXT ? colors.Text : colors.Field; }
    static INT_PTR Accepted(HWND) { return TRUE; }
};

INT_PTR CALLBACK BackColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToDialog<ColorDialog<BackColors>>(dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK ColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToDialog<ColorDialog<FontColor>>(dialog, message, wParam, lParam);
}

INT_PTR WINAPI ColorDialogBox(HWND parent, COLORREF* color) {
    // Without a block the dialog could not even be closed.
    if (!color) return kNoColorChosen;
    return DlgRun(IDD_COLOR, parent, ColorDlgProc, color);
}

INT_PTR BackColorDialogBox(HWND parent, BackColorDlgBlock* colors) {
    return DlgRun(IDD_BACK_COLOR, parent, BackColorDlgProc, colors);
}
