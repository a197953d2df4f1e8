/*
 * Runs two kinds of dialog over one SearchDlgBlock that the caller owns. The first collects the
 * texts and options in the block and ends without searching. The second starts with a hit selected
 * and sends the engine window messages to replace or skip, hit after hit, until a search fails.
 * Option bits change at each click, while the texts are copied only when the dialog is accepted.
 */
#include "tools/dialogs/search_dialogs.h"

#include "include/reply_cell.h"
#include "resources/dialog_ids.h"
#include "tools/dialogs/engine_dialog.h"

namespace {

// Read in both directions: Open sets the boxes from the options, and Command sets the options from
// the boxes.
constexpr std::pair<int, FindOption> kOptionBoxes[] = {
    {IDC_SEARCH_WHOLE_WORDS, FindOption::WholeWords},
    {IDC_SEARCH_IGNORE_CASE, FindOption::IgnoreCase},
    {IDC_SEARCH_FROM_CARET, FindOption::FromCaret},
};
// The order matters, because Open uses the Backward option as the choice: unset means the first
// button, set the second.
constexpr int kDirectionButtons[] = {IDC_SEARCH_FORWARD, IDC_SEARCH_BACKWARD};

class SearchDialog : public BlockDialog<SearchDlgBlock> {
public:
    using BlockDialog::BlockDialog;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
        case WM_INITDIALOG: Open(); return TRUE;
        case WM_COMMAND: Command(LOWORD(wParam)); return TRUE;
        case WM_DESTROY: DeleteChildFont(); return FALSE;
        default: return message == WM_CTLCOLORBTN || message == WM_CTLCOLORSTATIC ? DlgGrayControl(wParam) : FALSE;
        }
    }

private:
    void Open() {
        DlgSetChildFonts();
        ShowText(IDC_SEARCH_TEXT, block_.SearchText);
        if (block_.ReplaceMode) ShowText(IDC_SEARCH_REPLACEMENT, block_.Replacement);
        for (const auto& [box, option] : kOptionBoxes) Check(box, block_.Options.Has(option));
        CheckChoice(kDirectionButtons, block_.Options.Has(FindOption::Backward));
        UpdateButtons();
        Center();
    }

    void ShowText(int edit, std::span<const wchar_t> text) const {
        // The limit leaves a place for the terminating null: 127 characters in an array of 128.
        SendItem(edit, EM_LIMITTEXT, text.size() - 1);
        SetDlgItemTextW(dialog_, edit, text.data());
        SendItem(edit, EM_SETSEL, 0, -1);
    }

    bool HasSearchText() const { return GetWindowTextLengthW(Item(IDC_SEARCH_TEXT)) > 0; }

    void UpdateButtons() const {
        for (const int button : {IDOK, IDC_SEARCH_REPLACE_ALL}) Enable(button, HasSearchText());
    }

    // Only the control's id is looked at, so any notification from the search field refreshes the
    // buttons, not just a change of its text.
    void Command(int id) {
        switch (id) {
        // Only the default button marks a new search. The caller tells Replace all by its result,
        // kReplaceAllChosen.
        case IDOK: block_.Options.Set(FindOption::NewSearch); return Accept(TRUE);
        case IDC_SEARCH_REPLACE_ALL: return Accept(kReplaceAllChosen);
        case IDCANCEL: return End(FALSE);
        case IDC_SEARCH_TEXT: return UpdateButtons();
        case IDC_SEARCH_FORWARD:
        case IDC_SEARCH_BACKWARD: return block_.Options.Set(FindOption::Backward, id == IDC_SEARCH_BACKWARD);
        }
        for (const auto& [box, option] : kOptionBoxes) {
            if (id == box) block_.Options.Set(option, Toggle(box));
        }
    }

    // With an empty search text the dialog stays open and the texts in the block stay as they
    // were.
    void Accept(INT_PTR result) {
        if (!HasSearchText()) return;
        ReadText(IDC_SEARCH_TEXT, block_.SearchText);
        // Outside replace mode the replacement already in the block is left alone.
        if (block_.ReplaceMode) ReadText(IDC_SEARCH_REPLACEMENT, block_.Replacement);
        End(result);
    }

    void ReadText(int edit, std::span<wchar_t> text) const {
        GetDlgItemTextW(dialog_, edit, text.data(), static_cast<int>(text.size()));
    }
};

// Each replacement adds NewSearch and FromCaret to the block's options. SavedOptions holds them as
// they were at the start, for skipping and for putting them back at the end.
class ReplaceAskDialog : public EngineDialog<SearchDlgBlock> {
public:
    using EngineDialog::EngineDialog;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
        case WM_INITDIALOG:
            block_.SavedOptions = block_.Options;
            Center();
            return TRUE;
        case WM_COMMAND:
            if (!Perform(LOWORD(wParam))) Finish();
            return TRUE;
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: return DlgGrayControl(wParam);
        default: return FALSE;
        }
    }

private:
    // Answers whether there is still a hit to ask about.
    bool Perform(int button) {
        // False ends the dialog. Commands from other controls answer true and so change nothing.
        switch (button) {
        case IDOK: return ReplaceAndSearch();
        // Skipping goes on from the present hit, so NewSearch is taken out, and the saved options
        // are used because a replacement may have changed the current ones.
        case IDC_ASK_SKIP: return Search(block_.SavedOptions.Without(FindOption::NewSearch));
        case IDC_ASK_REPLACE_ALL: ReplaceAll(); return false;
        default: return button != IDCANCEL;
        }
    }

    void ReplaceAll() {
        const auto redraw = SuspendRedraw();
        while (ReplaceAndSearch()) {
        }
    }

    // The next search starts beyond the replacement in either direction, so it never finds what was just put in.
    bool ReplaceAndSearch() {
        const auto* cell = reinterpret_cast<const ReplyCell*>(SendEngine(WLM_GETCARETPOS));
        if (!cell) return false;
        // Copied at once, since the reply lies in memory that the dialog does not own and more
        // messages follow before it is used.
        const ReplyCell hitStart = *cell;
        if (!ReplaceSelection()) return false;
        block_.Options.Set({FindOption::NewSearch, FindOption::FromCaret});
        // Going backward, the caret returns to where it was before the replacement. If "a" became
        // "aa", a backward search from behind the new text would find it again.
        if (block_.Options.Has(FindOption::Backward)) {
            SendEngine(WLM_SETCARETPOS, hitStart.First, static_cast<LPARAM>(hitStart.Second));
        }
        UpdateWindow(block_.Engine);
        return Search(block_.Options);
    }

    // Inserting an empty text would leave the hit in place. A hit that is still selected afterwards was refused.
    bool ReplaceSelection() const {
        if (block_.Replacement.front() == L'\0') {
            SendEngine(WM_CLEAR);
        } else if (!SendEngine(WLM_INSERTSTRING, 0, block_.Replacement.data())) {
            return false;
        }
        return SendEngine(WLM_GETSELSTART) == 0;
    }

    bool Search(Flags<FindOption> options) const {
        return SendEngine(WLM_FINDTEXT, options.Bits(), block_.SearchText.data()) != 0;
    }

    // Drops what the replacements added to the options, but leaves NewSearch set, so that the next
    // search with this block does not continue this one.
    void Finish() {
        block_.Options = block_.SavedOptions.With(FindOption::NewSearch);
        End(0);
    }
};

constexpr DLGPROC SearchDlgProc = RouteToDialog<SearchDialog>;
constexpr DLGPROC ReplaceAskDlgProc = RouteToDialog<ReplaceAskDialog>;

}  // namespace

INT_PTR SearchDialogBox(HWND parent, SearchDlgBlock* block) {
    // Set before the dialog runs, because Open reads it to decide whether there is a replacement
    // to show. One dialog procedure serves both templates.
    block->ReplaceMode = FALSE;
    return DlgRun(IDD_SEARCH, parent, SearchDlgProc, block);
}

INT_PTR SearchReplaceDialogBox(HWND parent, SearchDlgBlock* block) {
    block->ReplaceMode = TRUE;
    return DlgRun(IDD_SEARCH_REPLACE, parent, SearchDlgProc, block);
}

INT_PTR ReplaceAskDialogBox(HWND parent, SearchDlgBlock* block) {
    return DlgRun(IDD_REPLACE_ASK, parent, ReplaceAskDlgProc, block);
}
