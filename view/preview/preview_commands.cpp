// What the panel's controls do: the page edit and the buttons go to other pages, and the margin edits change the
// document's page.
#include <algorithm>

#include "base/user.h"
#include "core/dialog_items.h"
#include "core/pages/paginate.h"
#include "core/upcalls.h"
#include "include/engine/page_messages.h"
#include "include/engine/view_messages.h"
#include "include/tool_messages.h"
#include "include/window_classes.h"
#include "resources/preview_ids.h"
#include "view/preview/preview_parts.h"

namespace {

HGLOBAL InstanceOf(HWND panel) {
    return static_cast<HGLOBAL>(GetPropW(panel, kLoParamProperty));
}

HGLOBAL BlockOf(HWND panel) {
    return static_cast<HGLOBAL>(GetPropW(panel, kHiParamProperty));
}

HWND MonitorOf(HWND panel) {
    const PreviewView block(BlockOf(panel));
    return block ? block->Monitor : nullptr;
}

void ShowPageNumber(HWND panel, const Engine& engine) {
    SetDlgItemInt(panel, IDC_PREVIEW_PAGE, engine.View.CaretPage + 1U, FALSE);
}

// Page numbers count from 1; 0 goes to the first page too, and one beyond the last to the last.
void GoToTypedPage(HWND panel, Engine& engine) {
    BOOL read = FALSE;
    const UINT typed = GetDlgItemInt(panel, IDC_PREVIEW_PAGE, &read, FALSE);
    if (!read) {
        ShowPageNumber(panel, engine);
        return;
    }
    if (typed == engine.View.CaretPage + 1U) return;
    {
        const auto wait = ShowWaitCursor();
        GotoPage(engine, static_cast<u16>(std::min<UINT>(typed, 0xFFFF)));
    }
    if (!EngineGone(engine)) RepaintNow(MonitorOf(panel));
}

void StepPage(HWND panel, Engine& engine) {
    const LRESULT pressed = SendDlgItemMessageW(panel, IDC_PREVIEW_BUTTONS, TBM_GETVALUE, 0, 0);
    const EngineView& view = engine.View;
    if (pressed == kButtonNext && view.CaretPage + 1 < view.PageCount) {
        GotoPage(engine, static_cast<u16>(view.CaretPage + 2));
    } else if (pressed == kButtonPrevious && view.CaretPage > 0) {
        GotoPage(engine, view.CaretPage);
    } else {
        return;
    }
    if (!EngineGone(engine)) InvalidateRect(MonitorOf(panel), nullptr, TRUE);
}

struct Margins {
    int Width, Height, Left, Top, Right, Bottom;
};

Margins MarginsOf(PreviewBlock& block) {
    return {block.Value(PanelValue::PageWidth),   block.Value(PanelValue::PageHeight),
            block.Value(PanelValue::LeftMargin),  block.Value(PanelValue::TopMargin),
            block.Value(PanelValue::RightMargin), block.Value(PanelValue::BottomMargin)};
}

// What the engine is sent for an accepted margin: its own value, then the text area that the margins leave.
struct MarginChange {
    UINT Margin = 0;  // 0: the margin has no message of its own
    UINT Area;
    int AreaValue;
};

struct MarginEdit {
    int Item;
    PanelValue Value;
};
constexpr MarginEdit kMarginEdits[] = {
    {IDC_PREVIEW_TOP, PanelValue::TopMargin},
    {IDC_PREVIEW_LEFT, PanelValue::LeftMargin},
    {IDC_PREVIEW_RIGHT, PanelValue::RightMargin},
    {IDC_PREVIEW_BOTTOM, PanelValue::BottomMargin},
};

// A margin is taken only while it leaves a text area between it and the margin opposite.
std::optional<MarginChange> ChangeFor(PanelValue value, int typed, const Margins& m) {
    switch (value) {
    case PanelValue::TopMargin:
        if (typed >= m.Height - m.Bottom) return std::nullopt;
        return MarginChange{WLM_SETTOPMARGIN, WLM_SETTEXTHEIGHT, m.Height - m.Bottom - typed};
    case PanelValue::LeftMargin:
        if (typed >= m.Width - m.Right) return std::nullopt;
        return MarginChange{WLM_SETLEFTMARGIN, WLM_SETTEXTWIDTH, m.Width - m.Right - typed};
    case PanelValue::RightMargin:
        if (typed >= m.Width - m.Left) return std::nullopt;
        return MarginChange{0, WLM_SETTEXTWIDTH, m.Width - m.Left - typed};
    case PanelValue::BottomMargin:
        if (typed >= m.Height - m.Top) return std::nullopt;
        return MarginChange{0, WLM_SETTEXTHEIGHT, m.Height - m.Top - typed};
    default: return std::nullopt;
    }
}

// Reads a margin edit. An accepted value goes to the engine, which paginates anew; the edit then shows the value
// stored, the refused one's old value among them.
void TakeMargin(HWND panel, Engine& engine, const MarginEdit& edit) {
    const int typed = DlgGetItemFixed(panel, edit.Item);
    std::optional<MarginChange> change;
    {
        const PreviewView block(BlockOf(panel));
        if (!block) return;
        if (typed >= 0 && typed <= 0xFFFF && typed != block->Value(edit.Value)) {
            change = ChangeFor(edit.Value, typed, MarginsOf(*block));
            if (change) block->Value(edit.Value) = static_cast<u16>(typed);
        }
        PreviewPanelShowValue(panel, *block, edit.Item);
    }
    if (!change) return;
    const auto shown = static_cast<u16>(engine.View.CaretPage + 1);
    const HWND window = engine.Window;
    if (change->Margin) SendMessageW(window, change->Margin, static_cast<WPARAM>(typed), 0);
    if (!EngineGone(engine)) SendMessageW(window, change->Area, static_cast<WPARAM>(change->AreaValue), 0);
    if (EngineGone(engine) || !IsWindow(panel)) return;
    if (const PreviewView block(BlockOf(panel)); block) block->Refresh = 1;
    SendMessageW(window, WLM_PAGINATEALL, 0, 0);
    if (EngineGone(engine) || !IsWindow(panel)) return;
    // A new text area lays the document out again from its start; the preview stays on the page it showed.
    GotoPage(engine, shown);
    if (!EngineGone(engine) && IsWindow(panel)) RepaintNow(MonitorOf(panel));
}

void ShowStoredValue(HWND panel, int item) {
    if (const PreviewView block(BlockOf(panel)); block) PreviewPanelShowValue(panel, *block, item);
}

const MarginEdit* MarginEditOf(int item) {
    const auto* found = std::ranges::find(kMarginEdits, item, &MarginEdit::Item);
    return found == std::end(kMarginEdits) ? nullptr : found;
}

void Command(HWND panel, Engine& engine, int id, WORD code) {
    if (id == IDC_PREVIEW_BUTTONS) return StepPage(panel, engine);
    if (id == IDC_PREVIEW_PAGE) {
        if (code == EN_KILLFOCUS) GoToTypedPage(panel, engine);
        if (code == kEditEscaped) ShowPageNumber(panel, engine);
        return;
    }
    if (code == kEditEscaped) return ShowStoredValue(panel, id);
    if (code != EN_KILLFOCUS) return;
    if (const MarginEdit* edit = MarginEditOf(id)) TakeMargin(panel, engine, *edit);
}

}  // namespace

// A preview that is closing, or going with its window, takes its edits' last loss of the focus as no command.
void PreviewPanelCommand(HWND panel, int id, WORD code) {
    if (!IsWindowVisible(panel)) return;
    PreviewEngine engine(InstanceOf(panel));
    if (!engine || engine->View.PreviewWindow != GetParent(panel)) return;
    Command(panel, *engine, id, code);
}
