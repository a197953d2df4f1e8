#include "edit/paragraph_walk.h"

#include "core/document/record_ref.h"
#include "core/layout/format.h"
#include "core/measure/line_indents.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// ReportedTabs holds this until the ruler has had its first report, which must still come.
constexpr VHandle kTabsUnreported{0xFFFFFFFF};

// Every change gives the paragraph a new table, so the view follows the caret line's, lest a later table that takes
// the freed handle pass for the one the ruler was told about.
void KeepCaretTable(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (line) ViewKeepCaretTable(engine.View, line->TabTable);
}

// The view's selection spans more than one line.
bool SelectsLines(const Engine& engine) {
    const SelBlock& sel = engine.Selection;
    return engine.View.StateFlags.Has(StateFlag::Selection) && sel.AnchorLine != sel.EndLine;
}

// Points the view's current line at a line; the caller puts the caret line back.
void PointAt(Engine& engine, LineAddr line, u32 index) {
    engine.View.SetCaretLineAddr(line);
    engine.View.CaretLine = index;
}

// Each paragraph starts from the caller's records.
struct WalkState {
    ParaOperation Operation;
    ParaRequest& Request;
    TabMoveRecord Move{};
    IndentMoveRecord Indent{};

    LRESULT Call(Engine& engine) {
        if (Request.Move) *Request.Move = Move;
        if (Request.Indent) *Request.Indent = Indent;
        return Operation(engine, Request);
    }
};

// The paragraphs that end between the anchor and the line above the caret line, walking up.
void WalkUp(Engine& engine, WalkState& walk, LineAddr caret, u32 caretIndex, u32 anchorIndex) {
    LineAddr at = caret;
    for (u32 index = caretIndex; index > anchorIndex;) {
        bool ends = false;
        {
            const LineRef line = LineAt(engine, at);
            if (!line) return;
            at = line->Prev;
            --index;
            const LineRef above = LineAt(engine, at);
            if (!above) return;
            ends = above->EndsParagraph();
        }
        if (ends) {
            PointAt(engine, at, index);
            walk.Call(engine);
        }
    }
}

// Whether the anchor's paragraph takes part when the walk went down to it.
bool AnchorParagraphCalled(Engine& engine, const LineRef& anchor, u16 column) {
    if (anchor.Address().IsClosing()) return true;
    if (!LineStartsParagraph(engine, *anchor)) return true;
    return column > 0 && !anchor->EndsParagraph();
}

// The paragraphs below the caret paragraph down to the anchor's, walking down.
void WalkDown(Engine& engine, WalkState& walk, LineAddr caret, u32 caretIndex, const SelBlock& sel) {
    LineAddr at = caret;
    bool caretEndSeen = false;
    for (u32 index = caretIndex; index < sel.AnchorLine; ++index) {
        bool ends = false;
        LineAddr next{};
        {
            const LineRef line = LineAt(engine, at);
            if (!line || at.IsClosing()) return;
            ends = line->EndsParagraph();
            next = line->Next;
        }
        if (ends && caretEndSeen) {
            PointAt(engine, at, index);
            walk.Call(engine);
        }
        caretEndSeen = caretEndSeen || ends;
        at = next;
    }
    if (!caretEndSeen) return;
    bool called = false;
    {
        const LineRef anchor = LineAt(engine, at);
        called = anchor && AnchorParagraphCalled(engine, anchor, sel.AnchorColumn);
    }
    if (called) {
        PointAt(engine, at, sel.AnchorLine);
        walk.Call(engine);
    }
}

void AfterWalk(Engine& engine, bool wordWrap) {
    EngineView& view = engine.View;
    if (wordWrap) {
        view.DisplayFlags.Set(DisplayFlag::WordWrap);
        // A caller that holds the notifications already lets them go itself.
        const bool held = view.StateFlags.Has(StateFlag::NotifyHeld);
        view.StateFlags.Set(StateFlag::NotifyHeld);
        FormatFromLine(engine);
        view.StateFlags.Clear(StateFlag::TabsOwed);
        if (!held) ViewFlushNotifications(engine);
    } else {
        CaretXFromColumn(engine);
    }
}

void ShowCaret(Engine& engine, bool repaint) {
    EngineView& view = engine.View;
    const i32 offset = view.HScrollOffset;
    ViewCaretVisible(view);
    const bool scrolled = offset != view.HScrollOffset;
    if (!view.StateFlags.Has(StateFlag::Redraw) || !(repaint || scrolled)) return;
    ViewRepaint(engine, Erase::No);
    if (!scrolled) return;
    NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, static_cast<i16>(offset - view.HScrollOffset)});
    if (EngineGone(engine)) return;
    ViewSyncHScroll(engine);
}

}  // namespace

void ViewKeepCaretTable(EngineView& view, VHandle table) {
    if (view.ReportedTabs != kTabsUnreported) view.ReportedTabs = table;
}

LRESULT SelectionForEachParagraph(Engine& engine, ParaOperation operation, ParaRequest& request) {
    if (!SelectsLines(engine)) {
        const LRESULT result = operation(engine, request);
        if (EngineGone(engine)) return result;
        KeepCaretTable(engine);
        ShowCaret(engine, false);
        return result;
    }
    EngineView& view = engine.View;
    WalkState walk{operation, request};
    if (request.Move) walk.Move = *request.Move;
    if (request.Indent) walk.Indent = *request.Indent;
    const LineAddr caret = view.CaretLineAddr();
    const u32 caretIndex = view.CaretLine;
    const bool redraw = view.StateFlags.Has(StateFlag::Redraw);
    const bool wordWrap = view.DisplayFlags.Has(DisplayFlag::WordWrap);
    view.StateFlags.Clear(StateFlag::Redraw);
    view.DisplayFlags.Clear(DisplayFlag::WordWrap);
    const SelBlock sel = engine.Selection;
    if (sel.AnchorLine < caretIndex) {
        WalkUp(engine, walk, caret, caretIndex, sel.AnchorLine);
    } else {
        WalkDown(engine, walk, caret, caretIndex, sel);
    }
    PointAt(engine, caret, caretIndex);
    const LRESULT result = walk.Call(engine);
    if (EngineGone(engine)) return result;
    KeepCaretTable(engine);
    AfterWalk(engine, wordWrap);
    if (EngineGone(engine)) return result;
    view.StateFlags.Set(StateFlag::Redraw, redraw);
    ShowCaret(engine, true);
    return result;
}
