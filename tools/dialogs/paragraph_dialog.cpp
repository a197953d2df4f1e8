#include "tools/dialogs/paragraph_dialog.h"

#include "include/engine_messages.h"
#include "resources/dialog_ids.h"
#include "tools/dialogs/engine_dialog.h"
#include "tools/dialogs/measure_text.h"
#include "tools/dialogs/paragraph_tabs.h"

namespace {

// In the order of the engine's values.
constexpr int kAlignmentButtons[] = {IDC_PARA_ALIGN_LEFT, IDC_PARA_ALIGN_RIGHT, IDC_PARA_ALIGN_CENTER,
                                     IDC_PARA_ALIGN_JUSTIFY};
constexpr int kSpacingButtons[] = {IDC_PARA_SPACING_SINGLE, IDC_PARA_SPACING_ONE_AND_HALF, IDC_PARA_SPACING_DOUBLE};

std::span<const TabStop> EntriesOf(const ParaTabBlock& table) {
    return std::span(table.Stops).first(table.Count);
}

// What no longer fits is left out.
void Append(ParaTabBlock& table, int position, TabKind kind) {
    if (table.Count < kMaxTabStops) table.Stops[table.Count++] = {0, position, kind, 0};
}

std::optional<i64> PositionOf(const ParaTabBlock& table, TabKind kind) {
    const std::span<const TabStop> entries = EntriesOf(table);
    const auto found = std::ranges::find(entries, kind, &TabStop::Kind);
    if (found == entries.end()) return {};
    return i64{found->Units};
}

class ParagraphDialog : public EngineDialog<ParagraphDlgBlock> {
public:
    using EngineDialog::EngineDialog;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG: Open(); return TRUE;
        case WM_COMMAND: Command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_DRAWITEM: TabBox().Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: return DlgGrayControl(wParam);
        case WM_DESTROY: Close(); return FALSE;
        default: return FALSE;
        }
    }

private:
    ParagraphTabs TabBox() const { return {dialog_, block_}; }
    int TextWidth() const { return LOWORD(SendEngine(WLM_GETTEXTAREA)); }

    void Open() {
        DlgSetChildFonts();
        ParagraphTabs::Acquire(block_);
        CheckChoice(kAlignmentButtons, SendEngine(WLM_GETALIGNMENT));
        CheckChoice(kSpacingButtons, SendEngine(WLM_GETSPACING));
        const ParaTabBlock table = FetchTable();
        ShowIndents(table);
        TabBox().Open(EntriesOf(table));
        DlgSetItemMeasure(dialog_, IDC_PARA_DEFAULT_TAB, static_cast<int>(SendEngine(WLM_GETDEFAULTTAB)));
        Center();
    }

    void Close() {
        DeleteChildFont();
        ParagraphTabs::Release(block_);
    }

    // Empty when the engine is busy.
    ParaTabBlock FetchTable() const {
        HGLOBAL handle = nullptr;
        SendEngine(WLM_GETPARATABS, 0, &handle);
        const UniqueGlobal owner(handle);
        const GlobalView<u8> bytes(handle);
        ParaTabBlock table{};
        std::copy_n(bytes.Span().data(), std::min(bytes.Span().size(), sizeof table), reinterpret_cast<u8*>(&table));
        return table;
    }

    // The engine measures all three from the left edge; the user sees the right indent from the right edge, and the
    // first line's from the left indent. A field stays empty if the paragraph has no such entry.
    void ShowIndents(const ParaTabBlock& table) const {
        const auto show = [this](int item, i64 units) { DlgSetItemMeasure(dialog_, item, static_cast<int>(units)); };
        const auto left = PositionOf(table, TabKind::LeftIndent);
        if (left) show(IDC_PARA_LEFT, *left);
        if (const auto right = PositionOf(table, TabKind::RightIndent)) show(IDC_PARA_RIGHT, TextWidth() - *right);
        if (const auto first = PositionOf(table, TabKind::FirstLineIndent)) {
            show(IDC_PARA_FIRST_LINE, *first - left.value_or(0));
        }
    }

    void Command(int id, int code) {
        switch (id) {
        case IDOK: Apply(); return End(TRUE);
        case IDCANCEL: return End(FALSE);
        case IDC_PARA_LEFT:
        case IDC_PARA_RIGHT:
        case IDC_PARA_FIRST_LINE:
            if (code == EN_KILLFOCUS) DlgNormalizeItemMeasure(dialog_, id);
            return;
        case IDC_PARA_DEFAULT_TAB:
            if (code == EN_KILLFOCUS) DlgSetItemMeasure(dialog_, id, DefaultTab());
            return;
        default: return TabBox().Command(id, code);
        }
    }

    int DefaultTab() const { return std::abs(DlgGetItemMeasure(dialog_, IDC_PARA_DEFAULT_TAB)); }

    void Apply() const {
        const auto redraw = SuspendRedraw();
        const bool reformat = ApplyWithoutWrapping();
        const ParaTabBlock table = BuildTable();
        SendEngine(WLM_SETPARATABS, 0, &table);
        if (reformat) SendEngine(WLM_REFORMATALL);
    }

    // Answers whether the whole document has to be wrapped again.
    bool ApplyWithoutWrapping() const {
        const auto defaultTab = static_cast<u16>(DefaultTab());
        const bool reformat = SendEngine(WLM_GETWORDWRAP) && defaultTab != SendEngine(WLM_GETDEFAULTTAB);
        const auto wordWrap = SuspendWordWrap();
        SendEngine(WLM_SETDEFAULTTAB, defaultTab);
        SendEngine(WLM_SETALIGNMENT, Choice(kAlignmentButtons));
        SendEngine(WLM_SETSPACING, Choice(kSpacingButtons));
        return reformat;
    }

    ParaTabBlock BuildTable() const {
        const int left = DlgGetItemMeasure(dialog_, IDC_PARA_LEFT);
        const int right = DlgGetItemMeasure(dialog_, IDC_PARA_RIGHT);
        const int firstLine = DlgGetItemMeasure(dialog_, IDC_PARA_FIRST_LINE);
        ParaTabBlock table{};
        if (left != 0 || right != 0 || firstLine != 0) {
            Append(table, left, TabKind::LeftIndent);
            Append(table, left + firstLine, TabKind::FirstLineIndent);
            Append(table, TextWidth() - right, TabKind::RightIndent);
        }
        const ParagraphTabs box = TabBox();
        for (const ParaDlgTab& tab : box.Tabs()) Append(table, tab.Position, tab.Kind);
        return table;
    }
};

}  // namespace

INT_PTR CALLBACK ParagraphDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToDialog<ParagraphDialog>(dialog, message, wParam, lParam);
}

INT_PTR WINAPI ParagraphDialogBox(HWND parent, ParagraphDlgBlock* block) {
    // Without a block the dialog could not even be closed.
    if (!block) return FALSE;
    return DlgRun(IDD_PARAGRAPH, parent, ParagraphDlgProc, block);
}
