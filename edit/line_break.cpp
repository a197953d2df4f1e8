// Enter and Shift+Enter: the caret line split at the caret, or in overwrite mode the caret moved to the next line.
#include <windows.h>

#include "base/scoped.h"
#include "core/document/line_walks.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/layout/format.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/field_edit.h"
#include "edit/line_split.h"
#include "edit/typing.h"
#include "edit/typing_rules.h"
#include "edit/undo.h"
#include "include/engine_notifications.h"

namespace {

// The view as the break found it, for what has to be brought in step afterwards.
struct Before {
    i32 HScrollOffset = 0;
    u32 CaretLine = 0;
    u32 LineCount = 0;
    LineAddr Line;  // the caret line's record, which a split leaves as the second part
    u8 Kind = 0;    // of the caret line
};

// What the break did, for its repaint.
struct BreakDone {
    bool MovedOnly = false;     // overwrite mode: the caret went to the next line, nothing was split
    bool NeedsScroll = false;   // the caret line would end below the view
    bool AboveChanged = false;  // the line now above the caret is not as high as the caret line was
    bool KindContinuing = false;
};

void CaretToLineStart(Engine& engine, LineAddr line) {
    EngineView& view = engine.View;
    view.SetCaretLineAddr(line);
    view.CaretColumn = 0;
    view.HScrollOffset = 0;
    CaretXFromColumn(engine);
}

// Overwrite mode passes over the line end as a caret key would. False on the closing line, which is split instead.
bool MoveToNextLine(Engine& engine) {
    EngineView& view = engine.View;
    LineAddr next;
    {
        const LineRef caret = CaretLineOf(engine);
        if (!caret || caret.Address().IsClosing()) return false;
        if (caret->BreaksPage()) ++view.CaretPage;
        next = caret->Next;
    }
    CaretToLineStart(engine, next);
    const LineRef line = LineAt(engine, next);
    if (line && line->Height() != view.CaretHeight) {
        view.CaretHeight = line->Height();
        view.StateFlags.Set(StateFlag::CaretStale);
    }
    return true;
}

std::optional<BreakDone> SplitCaretLine(Engine& engine, const BreakOptions& options) {
    EngineView& view = engine.View;
    const bool overwrite = !view.DisplayFlags.Has(DisplayFlag::Insert);
    // Overwrite mode splits only the closing line, in front of its end mark.
    const SplitRequest request{.Column = overwrite ? u16{0xFFFF} : view.CaretColumn,
                               .ParagraphEnd = options.ParagraphEnd,
                               .CarryTabs = options.CarryTabs};
    const LineAddr second = view.CaretLineAddr();
    const std::optional<SplitOutcome> split = LineSplit(engine, second, request);
    if (!split) return std::nullopt;
    if (split->SecondHeight != split->OldHeight) {
        view.CaretHeight = split->SecondHeight;
        view.StateFlags.Set(StateFlag::CaretStale);
    }
    CaretToLineStart(engine, second);
    ++view.LineCount;
    if (options.Redraw == Repaint::Yes) {
        ViewRedrawLines(engine, nullptr, split->FirstPart, view.CaretY, view.CaretLine, LineRedraw::One);
    }
    return BreakDone{.AboveChanged = split->FirstHeight != split->OldHeight, .KindContinuing = split->KindContinuing};
}

u16 HeightAt(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    return line ? line->Height() : 0;
}

// The caret is one line further down; it is drawn lower while its line still ends inside the view.
void CaretDownOneLine(Engine& engine, BreakDone& done) {
    EngineView& view = engine.View;
    ++view.CaretLine;
    LineAddr above;
    {
        const LineRef caret = CaretLineOf(engine);
        above = caret ? caret->Prev : kClosingLine;
    }
    const u16 passed = HeightAt(engine, above);
    const u16 height = HeightAt(engine, view.CaretLineAddr());
    view.CaretLineTop += passed;
    {
        // A field editor first grows to its lines, measured from where the caret line is to stand.
        const auto below = Override(view.CaretY, static_cast<u16>(view.CaretY + passed));
        FieldEditFitHeight(engine);
    }
    done.NeedsScroll = view.CaretY + passed + height > view.TextRect.bottom;
    if (!done.NeedsScroll) view.CaretY = static_cast<u16>(view.CaretY + passed);
    ViewTopLineFromCaret(engine);
}

// A break on a heading's line followed by a line that is not shown changes what the lines below show.
bool HidesFollowingLine(Engine& engine, const Before& before) {
    if (before.Kind != ParaKind::Heading && before.Kind != ParaKind::LevelHeading) return false;
    const LineRef line = LineAt(engine, before.Line);
    const LineRef next = line ? LineAt(engine, line->Next) : LineRef();
    return next && !next->Has(LineFlag::Shown);
}

void RepaintFromCaret(Engine& engine, const BreakDone& done, const Before& before) {
    EngineView& view = engine.View;
    const bool wholeView = view.HScrollOffset != before.HScrollOffset || done.AboveChanged || done.KindContinuing ||
                           HidesFollowingLine(engine, before);
    if (wholeView) {
        ViewRepaint(engine, Erase::No);
        return;
    }
    const LineRedraw mode = done.NeedsScroll ? LineRedraw::SplitScroll : LineRedraw::ScrollDown;
    ViewRedrawLines(engine, nullptr, view.CaretLineAddr(), view.CaretY, view.CaretLine, mode);
}

// False when the re-layout failed; `laidOut` tells that it repainted, which ends the break.
bool LayOut(Engine& engine, const BreakDone& done, const Before& before, bool& laidOut) {
    EngineView& view = engine.View;
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        const LayoutResult result = FormatParagraph(engine, ParagraphScope::AroundCaret);
        if (result == LayoutResult::Failed) return false;
        laidOut = result == LayoutResult::Changed;
        if (laidOut) return true;
    }
    ViewCaretVisible(view);
    ViewMarkRepaginateAtCaret(engine);
    RepaintFromCaret(engine, done, before);
    return true;
}

void SyncScrollBars(Engine& engine, const Before& before) {
    EngineView& view = engine.View;
    if (!view.StateFlags.Has(StateFlag::Redraw) || EngineGone(engine)) return;
    if (view.CaretLine != before.CaretLine || view.LineCount != before.LineCount) ViewSyncVScroll(engine);
    if (view.HScrollOffset == before.HScrollOffset) return;
    const i16 delta = static_cast<i16>(before.HScrollOffset - view.HScrollOffset);
    NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
    if (EngineGone(engine)) return;
    ViewSyncHScroll(engine);
}

}  // namespace

bool TextInsertBreak(Engine& engine, const BreakOptions& options) {
    EngineView& view = engine.View;
    u8 caretKind = 0;
    {
        const LineRef caret = CaretLineOf(engine);
        if (!caret) return false;
        if (IsLockedParagraph(view, *caret)) {
            BeepRefusal();
            return true;
        }
        caretKind = caret->Kind;
    }
    // Text after the break is plain text.
    if (IsObjectRun(view.CurRunType)) view.CurRunType = RunType::Text;
    DocSetModified(engine, true);
    if (EngineGone(engine)) return true;
    const Before before{view.HScrollOffset, view.CaretLine, view.LineCount, view.CaretLineAddr(), caretKind};
    std::optional<BreakDone> done;
    if (!view.DisplayFlags.Has(DisplayFlag::Insert) && MoveToNextLine(engine)) {
        done = BreakDone{.MovedOnly = true};
    } else {
        done = SplitCaretLine(engine, options);
        if (!done) return false;
    }
    CaretDownOneLine(engine, *done);
    if (!done->MovedOnly && options.Undo == WithUndo::Yes) UndoAddBreak(engine);
    const bool onlyMoved = done->MovedOnly && !view.CaretLineAddr().IsClosing() && !done->NeedsScroll;
    if (options.Redraw == Repaint::Yes && !onlyMoved) {
        bool laidOut = false;
        if (!LayOut(engine, *done, before, laidOut)) return false;
        if (laidOut) return true;
    }
    SyncScrollBars(engine, before);
    return true;
}
