#include "tools/dialogs/doc_format_dialog.h"

#include <utility>

#include "resources/dialog_ids.h"
#include "tools/dialogs/engine_dialog.h"
#include "tools/dialogs/measure_text.h"

namespace {

class DocFormatDialog : public EngineDialog<DocFormatDlgBlock> {
public:
    using EngineDialog::EngineDialog;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
        case WM_INITDIALOG: Open(); return TRUE;
        case WM_COMMAND: Command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_CTLCOLORSTATIC: return DlgGrayControl(wParam);
        case WM_DESTROY: DeleteChildFont(); return FALSE;
        default: return FALSE;
        }
    }

private:
    void Open() {
        DlgSetChildFonts();
        Fetch(WLM_GETPHYSPAGESIZE, block_.PageWidth, block_.PageHeight);
        Fetch(WLM_GETLEFTTOPMARGINS, block_.Left, block_.Top);
        Fetch(WLM_GETRIGHTBOTTOMMARGINS, block_.Right, block_.Bottom);
        block_.DefaultTab = LOWORD(SendEngine(WLM_GETDEFAULTTAB));
        ShowPage();
        DlgSetItemMeasure(dialog_, IDC_FORMAT_DEFAULT_TAB, block_.DefaultTab);
        Center();
    }

    void Command(int id, int code) {
        if (id == IDOK) return Accept();
        if (id == IDCANCEL) return End(FALSE);
        if (id == IDC_FORMAT_PRINTER) return ShowPrintableArea();
        if (code == EN_KILLFOCUS) DlgNormalizeItemMeasure(dialog_, id);
    }

    template <typename Length>
    void Fetch(UINT message, Length& horizontal, Length& vertical) const {
        const LRESULT pair = SendEngine(message);
        horizontal = static_cast<Length>(LOWORD(pair));
        vertical = static_cast<Length>(HIWORD(pair));
    }

    void ForEachPageField(auto visit) {
        visit(IDC_FORMAT_WIDTH, block_.PageWidth);
        visit(IDC_FORMAT_HEIGHT, block_.PageHeight);
        visit(IDC_FORMAT_TOP, block_.Top);
        visit(IDC_FORMAT_LEFT, block_.Left);
        visit(IDC_FORMAT_BOTTOM, block_.Bottom);
        visit(IDC_FORMAT_RIGHT, block_.Right);
    }

    void ShowPage() {
        ForEachPageField([this](int item, int length) { DlgSetItemMeasure(dialog_, item, length); });
    }

    void ShowPrintableArea() {
        Fetch(WLM_GETPHYSPAGESIZE, block_.PageWidth, block_.PageHeight);
        Fetch(WLM_GETPRINTINGOFFSET, block_.Left, block_.Top);
        const LRESULT printable = SendEngine(WLM_GETPRINTABLESIZE);
        block_.Right = static_cast<i16>(block_.PageWidth - block_.Left - LOWORD(printable));
        block_.Bottom = static_cast<i16>(block_.PageHeight - block_.Top - HIWORD(printable));
        ShowPage();
    }

    // Answers the first item whose value its field cannot hold, or 0.
    int ReadFields() {
        int unfit = 0;
        const auto read = [&]<typename Length>(int item, Length& length) {
            const int typed = DlgGetItemMeasure(dialog_, item);
            length = static_cast<Length>(typed);
            if (length != typed && !unfit) unfit = item;
        };
        ForEachPageField(read);
        read(IDC_FORMAT_DEFAULT_TAB, block_.DefaultTab);
        return unfit;
    }

    // The engine takes 16-bit lengths, so a value outside that range would come back as a page nobody asked for.
    void Accept() {
        if (const int unfit = ReadFields()) return Focus(unfit);
        const int width = block_.PageWidth - block_.Right - block_.Left;
        const int height = block_.PageHeight - block_.Bottom - block_.Top;
        if (!std::in_range<u16>(width)) return Focus(IDC_FORMAT_RIGHT);
        if (!std::in_range<u16>(height)) return Focus(IDC_FORMAT_BOTTOM);
        Apply(MAKELPARAM(width, height));
        End(TRUE);
    }

    void Apply(LPARAM textArea) const {
        const auto wordWrap = SuspendWordWrap();
        SendEngine(WLM_SETLEFTTOPMARGINS, 0, MAKELPARAM(block_.Left, block_.Top));
        SendEngine(WLM_SETDEFAULTTAB, block_.DefaultTab);
        SendEngine(WLM_SETTEXTAREA, 0, textArea);
    }
};

INT_PTR CALLBACK DocFormatDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToDialog<DocFormatDialog>(dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR DocFormatDialogBox(HWND parent, DocFormatDlgBlock* block) {
    return DlgRun(IDD_DOC_FORMAT, parent, DocFormatDlgProc, block);
}
