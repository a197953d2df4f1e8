#include "edit/delete_keys.h"

#include <windows.h>

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/engine/doc_modified.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/format/caret_format.h"
#include "core/layout/format.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/line_content.h"
#include "edit/line_limit.h"
#include "edit/selection_highlight.h"
#include "edit/undo.h"
#include "include/engine_notifications.h"

namespace {

// How a step of a key ended: it changed the caret line and leaves the layout and the repaint to the key; it left
// nothing more to do (a refusal, nothing to delete, or a nested deletion that finished on its own); or it failed.
enum class KeyResult : u8 { Changed, Settled, Failed };

// The caret before the key, to tell what the key changed.
struct Before {
    CaretSnapshot Caret;
    LineAddr Line;
    u32 LineCount = 0;
    u16 Height = 0;
};

Before Snapshot(Engine& engine) {
    const EngineView& view = engine.View;
    const CaretSnapshot caret{view.CaretColumn, view.CaretX, view.CaretLine, view.CaretY, view.HScrollOffset};
    Before before{caret, view.CaretLineAddr(), view.LineCount};
    if (const LineRef line = CaretLineOf(engine)) before.Height = line->Height();
    return before;
}

bool IsInsertMode(const EngineView& view) {
    return view.DisplayFlags.Has(DisplayFlag::Insert);
}

bool RefusesEdit(const Engine& engine, const LineRec& line) {
    return !engine.View.OptionFlags.Has(OptionFlag::ProtectedEditable) && line.Has(LineFlag::Protected);
}

// A refusal beeps and changes nothing.
bool Refuse() {
    MessageBeep(MB_OK);
    return true;
}

KeyResult Refused() {
    Refuse();
    return KeyResult::Settled;
}

KeyResult Settled(bool done) {
    return done ? KeyResult::Settled : KeyResult::Failed;
}

void LowerPageCount(EngineView& view) {
    if (view.PageCount > 1) --view.PageCount;
}

u16 CaretLineHeight(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    return line ? line->Height() : 0;
}

void TakeCaretFormat(Engine& engine) {
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

// Typing on a left-aligned wrapped line measures the caret itself, so its x is left for the layout.
void CaretXUnlessWrappedLeft(Engine& engine) {
    const EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    const bool leftWrapped = line && line->Align() == Alignment::Left && view.DisplayFlags.Has(DisplayFlag::WordWrap);
    if (!leftWrapped) CaretXFromColumn(engine);
}

// The line in front of `later` goes; `later` takes its contents, so that the later record survives with the text
// the earlier one held.
void RemoveEarlierKeepingItsText(Engine& engine, LineAddr later) {
    EngineView& view = engine.View;
    {
        LineRef keep = LineAt(engine, later);
        LineRef gone = keep ? LineAt(engine, keep->Prev) : LineRef();
        if (!gone) return;
        // The records are packed, so they change places whole and take their links back.
        const LineRec kept = *keep;
        const LineRec removed = *gone;
        *keep = removed;
        keep->Next = kept.Next;
        keep->Prev = kept.Prev;
        *gone = kept;
        gone->Next = removed.Next;
        gone->Prev = removed.Prev;
        // A table that the lines after the kept one share must not go with the removed record.
        const LineRef after = later.IsClosing() ? LineRef() : LineAt(engine, keep->Next);
        if (after && after->TabTable == gone->TabTable) gone->TabTable = VHandle::None;
    }
    const RemovedLine removed = LineRecUnlinkPrev(engine, later);
    view.DocHeight -= removed.Height;
    --view.LineCount;
}

// What the screen shows after a key that worked on the caret line: its line alone, the lines below it after a join,
// or the whole view when its height changed.
void RepaintForward(Engine& engine, const Before& before, bool joined) {
    EngineView& view = engine.View;
    const bool fieldLine = view.StateFlags.Has(StateFlag::InputMode) && view.ModeFlags.Has(ModeFlag::RedrawCaretLine) &&
                           !view.OptionFlags.Has(OptionFlag::MultiLine);
    const LineAddr caret = view.CaretLineAddr();
    if (fieldLine || CaretLineHeight(engine) == before.Height) {
        const LineRedraw mode = joined && !fieldLine ? LineRedraw::Down : LineRedraw::One;
        ViewRedrawLines(engine, nullptr, caret, view.CaretY, view.CaretLine, mode);
    } else if (view.StateFlags.Has(StateFlag::Redraw)) {
        ViewRepaint(engine, Erase::No);
    }
}

bool SyncLines(Engine& engine, const Before& before) {
    const EngineView& view = engine.View;
    const bool changed = view.CaretLine != before.Caret.Line || view.LineCount != before.LineCount;
    if (changed && view.StateFlags.Has(StateFlag::Redraw)) ViewSyncVScroll(engine);
    return changed;
}

// Layout and repaint after Delete or the removal of the character at the caret.
bool FinishForward(Engine& engine, const Before& before, bool joined) {
    EngineView& view = engine.View;
    if (joined) ViewTopLineFromCaret(engine);
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        const LayoutResult layout = FormatParagraph(engine, ParagraphScope::AroundCaret);
        if (layout == LayoutResult::Failed) return false;
        // The layout repainted what it changed.
        if (layout == LayoutResult::Changed) return true;
    }
    if (joined) ViewMarkRepaginateAtCaret(engine);
    RepaintForward(engine, before, joined);
    SyncLines(engine, before);
    return true;
}

// Delete at the end of the caret line: the next line's record survives and takes the caret line's text in front of
// its own, with blanks between when the caret stood past the end.
KeyResult JoinNextLine(Engine& engine, WithUndo undo) {
    EngineView& view = engine.View;
    const LineAddr caret = view.CaretLineAddr();
    LineAddr next;
    u16 length = 0;
    u16 nextLength = 0;
    bool breaksPage = false;
    {
        const LineRef line = CaretLineOf(engine);
        const LineRef following = line ? LineAt(engine, line->Next) : LineRef();
        if (!following) return KeyResult::Failed;
        next = following.Address();
        length = line->Count;
        nextLength = following->Count;
        breaksPage = line->BreaksPage();
    }
    const u16 pad = view.CaretColumn > length && nextLength > 0 ? static_cast<u16>(view.CaretColumn - length) : 0;
    if (!LineFits(i32{length} + pad + nextLength)) return Refused();
    DocSetModified(engine, true);
    if (breaksPage) LowerPageCount(view);
    if (UndoWanted(engine, undo)) UndoAddJoin(engine, JoinKey::Delete, pad);
    if (length + nextLength > 0) {
        if (!LinePad(engine, caret, length, pad)) return KeyResult::Failed;
        if (!LineMoveTextRuns(engine, caret, next, 0, 0, static_cast<u16>(length + pad))) return KeyResult::Failed;
    }
    view.SetCaretLineAddr(next);
    const RemovedLine removed = LineRecUnlinkPrev(engine, next);
    view.DocHeight -= removed.Height;
    --view.LineCount;
    TakeCaretFormat(engine);
    CaretXUnlessWrappedLeft(engine);
    return KeyResult::Changed;
}

enum class Key : bool { Delete, Backspace };

// The character at `column` goes, its undo record first, and the caret stays in front of where it stood.
bool RemoveCharAt(Engine& engine, WithUndo undo, u16 column, Key key) {
    wchar_t character = 0;
    if (const LineRef line = CaretLineOf(engine)) character = LineCharAt(engine, *line, column);
    if (UndoWanted(engine, undo)) {
        if (key == Key::Delete) {
            UndoAddDeleteChar(engine, character);
        } else {
            UndoAddBackspace(engine, character);
        }
    }
    if (!LineRemoveChars(engine, engine.View.CaretLineAddr(), column, 1)) return false;
    engine.View.CaretColumn = column;
    TakeCaretFormat(engine);
    return true;
}

// Delete on a character, or in overwrite mode a blank in its place, except on the line's last character.
KeyResult DeleteCharForward(Engine& engine, WithUndo undo, u16 end) {
    EngineView& view = engine.View;
    const u16 column = view.CaretColumn;
    DocSetModified(engine, true);
    if (!IsInsertMode(view) && column + 1 != end) {
        LineBlankChar(engine, view.CaretLineAddr(), column);
    } else if (!RemoveCharAt(engine, undo, column, Key::Delete)) {
        return KeyResult::Failed;
    }
    CaretXUnlessWrappedLeft(engine);
    return KeyResult::Changed;
}

struct MarkedStretch {
    u16 From = 0;  // the first character behind the opening mark
    u16 Count = 0;
    u16 Open = 0;  // the opening mark's column
};

// The marked text of the line after the caret's, between its opening mark and the closing mark after it.
std::optional<MarkedStretch> MarkedTextOf(Engine& engine, const LineRec& line) {
    const std::optional<u16> open = LineFindMark(engine, line, Placeholder::MarkOpen, 0);
    if (!open || *open + 1 >= line.Count) return std::nullopt;
    const std::optional<u16> close = LineFindMark(engine, line, Placeholder::MarkClose, static_cast<u16>(*open + 1));
    const u16 end = close.value_or(line.Count);
    return MarkedStretch{static_cast<u16>(*open + 1), static_cast<u16>(end - *open - 1), *open};
}

// Flags a line keeps of its own when it takes another's: its tab table and its extra data.
constexpr Flags<LineFlag> kOwnData{LineFlag::HasTabTable, LineFlag::HasExtra};

// Delete on a closing mark: the marked text of the next line comes up in front of it.
KeyResult PullMarkedText(Engine& engine) {
    EngineView& view = engine.View;
    const LineAddr caret = view.CaretLineAddr();
    LineAddr next;
    MarkedStretch stretch;
    {
        LineRef line = CaretLineOf(engine);
        const LineRef following = line ? LineAt(engine, line->Next) : LineRef();
        if (!following || line.Address().IsClosing()) return KeyResult::Failed;
        next = following.Address();
        const std::optional<MarkedStretch> found = MarkedTextOf(engine, *following);
        if (!found) return KeyResult::Settled;
        stretch = *found;
        if (!LineFits(i32{line->Count} + stretch.Count)) return Refused();
        if (view.CaretColumn == stretch.Open + 1) {
            const Flags<LineFlag> own = line->LineFlags().Only(kOwnData);
            line->FlagWord = following->FlagWord;
            line->Set(kOwnData, false);
            line->Set(own);
        } else if (following->Has(LineFlag::ParagraphEnd)) {
            line->Set(LineFlag::Wrapped, false);
            line->Set(LineFlag::ParagraphEnd);
        }
    }
    DocSetModified(engine, true);
    if (!LineMoveTextRuns(engine, next, caret, stretch.From, view.CaretColumn, stretch.Count)) {
        return KeyResult::Failed;
    }
    TakeCaretFormat(engine);
    bool onlyMarks = false;
    if (const LineRef following = LineAt(engine, next)) onlyMarks = stretch.Open == 0 && following->Count == 2;
    if (onlyMarks) {
        RemoveEarlierKeepingItsText(engine, next);
        view.SetCaretLineAddr(next);
    }
    return KeyResult::Changed;
}

// What Delete does with the character at the caret, judged by its run.
KeyResult DeleteAtCaret(Engine& engine, WithUndo undo, LineItem item, u16 end) {
    const bool insert = IsInsertMode(engine.View);
    switch (item) {
    case LineItem::Object:
        DocSetModified(engine, true);
        return Settled(TextDeleteChar(engine, undo, ObjectSide::AfterCaret));
    case LineItem::Anchor:
    case LineItem::MarkOpen:
    case LineItem::None: return KeyResult::Settled;
    case LineItem::MarkClose: return insert ? PullMarkedText(engine) : KeyResult::Settled;
    case LineItem::Text: break;
    }
    return DeleteCharForward(engine, undo, end);
}

// Backspace: the caret stood past the end of its line, in blanks that are not text; it only steps back.
KeyResult StepBackInBlanks(Engine& engine) {
    EngineView& view = engine.View;
    --view.CaretColumn;
    const VMemView<FontRec> record = FontTableLockRecord(engine, view.CurFont);
    if (record) view.CaretX -= CharWidths(engine, *record).Width(FontSide::Screen, L' ');
    DocSetModified(engine, true);
    return KeyResult::Changed;
}

// The caret's y after the line above it went or was entered: up by that line's height, and at the top on the line
// under the first.
void RaiseCaret(Engine& engine, u16 height, bool underFirst) {
    EngineView& view = engine.View;
    view.CaretLineTop -= height;
    if (underFirst) {
        view.CaretY = 0;
        view.TopLineSkip = 0;
        view.CaretLineTop = 0;
        return;
    }
    view.CaretY = static_cast<u16>(std::max<i32>(view.CaretY - height, 0));
}

struct LineAbove {
    LineAddr Line;
    u16 Length = 0;
    u16 Height = 0;
    bool UnderFirst = false;  // the caret line is the document's second line
};

// Backspace at column 0 in overwrite mode: the caret goes to the end of the line above.
KeyResult MoveToLineAbove(Engine& engine, const LineAbove& above) {
    EngineView& view = engine.View;
    view.SetCaretLineAddr(above.Line);
    view.CaretColumn = above.Length;
    RaiseCaret(engine, above.Height, above.UnderFirst);
    --view.CaretLine;
    CaretXFromColumn(engine);
    return KeyResult::Changed;
}

// The page breaks of the line above go to the joined line: a manual one stays, an automatic one is counted anew.
void CarryPageBreak(Engine& engine, LineAddr from, LineAddr into) {
    EngineView& view = engine.View;
    const LineRef source = LineAt(engine, from);
    LineRef target = LineAt(engine, into);
    if (!source || !target) return;
    if (source->Has(LineFlag::ManualPageBreak)) {
        if (target->BreaksPage()) LowerPageCount(view);
        target->Set(LineFlag::ManualPageBreak);
        target->Set(LineFlag::AutoPageBreak, false);
    } else if (source->Has(LineFlag::AutoPageBreak)) {
        LowerPageCount(view);
    }
}

// Backspace at column 0 in insert mode: the caret line's record survives and takes the text of the line above in
// front of its own.
KeyResult JoinLineAbove(Engine& engine, WithUndo undo, const LineAbove& above) {
    EngineView& view = engine.View;
    const LineAddr caret = view.CaretLineAddr();
    {
        LineRef line = CaretLineOf(engine);
        const LineRef previous = LineAt(engine, above.Line);
        if (!line || !previous) return KeyResult::Failed;
        if (!line->Has(LineFlag::HasTabTable) && previous->Has(LineFlag::HasTabTable)) {
            line->TabTable = previous->TabTable;
            line->Set(LineFlag::HasTabTable);
        }
    }
    CarryPageBreak(engine, above.Line, caret);
    if (above.Length > 0) {
        view.CaretColumn = above.Length;
        if (!LineMoveTextRuns(engine, above.Line, caret, 0, 0, above.Length)) return KeyResult::Failed;
    }
    if (UndoWanted(engine, undo)) UndoAddJoin(engine, JoinKey::Backspace, 0);
    const RemovedLine removed = LineRecUnlinkPrev(engine, caret);
    view.DocHeight -= removed.Height;
    --view.LineCount;
    RaiseCaret(engine, above.Height, above.UnderFirst);
    --view.CaretLine;
    TakeCaretFormat(engine);
    CaretXFromColumn(engine);
    return KeyResult::Changed;
}

std::optional<LineAbove> LineAboveCaret(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line || line->Prev.IsClosing()) return std::nullopt;
    const LineRef previous = LineAt(engine, line->Prev);
    if (!previous) return std::nullopt;
    return LineAbove{previous.Address(), previous->Count, previous->Height(), previous->Prev.IsClosing()};
}

// Backspace at the start of a line.
KeyResult BackspaceAtLineStart(Engine& engine, WithUndo undo) {
    EngineView& view = engine.View;
    const std::optional<LineAbove> above = LineAboveCaret(engine);
    if (!above) return KeyResult::Settled;
    bool breaksPage = false;
    {
        const LineRef previous = LineAt(engine, above->Line);
        if (RefusesEdit(engine, *previous)) return Refused();
        const i32 joined = i32{previous->Count} + CaretLineOf(engine)->Count;
        if (IsInsertMode(view) && !LineFits(joined)) return Refused();
        breaksPage = previous->BreaksPage();
    }
    DocSetModified(engine, true);
    if (breaksPage && view.CaretPage > 0) --view.CaretPage;
    return IsInsertMode(view) ? JoinLineAbove(engine, undo, *above) : MoveToLineAbove(engine, *above);
}

// Backspace behind an opening mark: the marked text of the caret line goes up in front of the closing mark of the
// line above; a line left with its two marks alone goes.
KeyResult PushMarkedTextUp(Engine& engine) {
    EngineView& view = engine.View;
    const std::optional<LineAbove> above = LineAboveCaret(engine);
    if (!above) return KeyResult::Settled;
    const LineAddr caret = view.CaretLineAddr();
    const u16 column = view.CaretColumn;
    u16 count = 0;
    u16 target = 0;
    {
        LineRef previous = LineAt(engine, above->Line);
        const LineRef line = CaretLineOf(engine);
        if (RefusesEdit(engine, *previous)) return Refused();
        const std::optional<u16> close = LineFindMark(engine, *previous, Placeholder::MarkClose, 0);
        const u16 end = LineFindMark(engine, *line, Placeholder::MarkClose, column).value_or(line->Count);
        count = static_cast<u16>(end - column);
        if (close && !LineFits(i32{previous->Count} + count)) return Refused();
        if (line->Has(LineFlag::ParagraphEnd)) {
            previous->Set(LineFlag::Wrapped, false);
            previous->Set(LineFlag::ParagraphEnd);
        }
        if (!close) return KeyResult::Settled;
        target = *close;
    }
    DocSetModified(engine, true);
    if (!LineMoveTextRuns(engine, caret, above->Line, column, target, count)) return KeyResult::Failed;
    --view.CaretLine;
    view.CaretColumn = static_cast<u16>(target + count);
    bool onlyMarks = false;
    if (const LineRef line = CaretLineOf(engine)) onlyMarks = line->Count == 2;
    if (onlyMarks) {
        RemoveEarlierKeepingItsText(engine, caret);
    } else {
        view.SetCaretLineAddr(above->Line);
    }
    RaiseCaret(engine, above->Height, false);
    TakeCaretFormat(engine);
    CaretXFromColumn(engine);
    return KeyResult::Changed;
}

// Backspace on a character: it goes, or in overwrite mode becomes a blank, except at the line's end.
KeyResult DeleteCharBackward(Engine& engine, WithUndo undo, u16 length) {
    EngineView& view = engine.View;
    const u16 column = static_cast<u16>(view.CaretColumn - 1);
    DocSetModified(engine, true);
    if (!IsInsertMode(view) && view.CaretColumn < length) {
        view.CaretColumn = column;
        LineBlankChar(engine, view.CaretLineAddr(), column);
    } else if (!RemoveCharAt(engine, undo, column, Key::Backspace)) {
        return KeyResult::Failed;
    }
    CaretXFromColumn(engine);
    return KeyResult::Changed;
}

// Backspace on what stands before the caret, judged by its run.
KeyResult BackspaceOnItem(Engine& engine, WithUndo undo, u16 length) {
    EngineView& view = engine.View;
    RunType type = RunType::Text;
    LineItem item = LineItem::Text;
    if (const LineRef line = CaretLineOf(engine)) {
        type = LineRunTypeAt(engine, *line, static_cast<u16>(view.CaretColumn - 1));
        item = LineItemAt(engine, *line, static_cast<u16>(view.CaretColumn - 1));
    }
    if (type == RunType::Picture) {
        --view.CaretColumn;
        DocSetModified(engine, true);
        return Settled(TextDeleteChar(engine, undo, ObjectSide::BeforeCaret));
    }
    if (IsObjectRun(type)) return KeyResult::Settled;
    if (item == LineItem::MarkOpen) return PushMarkedTextUp(engine);
    return DeleteCharBackward(engine, undo, length);
}

// The view after Backspace: the line repainted, the view scrolled when the caret left it sideways or upwards.
void RepaintBackward(Engine& engine, const Before& before) {
    EngineView& view = engine.View;
    const bool fieldLine = view.StateFlags.Has(StateFlag::InputMode) && view.ModeFlags.Has(ModeFlag::RedrawCaretLine) &&
                           !view.OptionFlags.Has(OptionFlag::MultiLine);
    const LineAddr caret = view.CaretLineAddr();
    const bool sameLine = view.HScrollOffset == before.Caret.HScrollOffset && caret == before.Line;
    const bool joined = view.LineCount != before.LineCount;
    const u16 height = CaretLineHeight(engine);
    if (fieldLine) {
        ViewRedrawLines(engine, nullptr, caret, view.CaretY, view.CaretLine, LineRedraw::One);
    } else if (sameLine && view.CaretX < 0) {
        ViewRedrawLines(engine, nullptr, caret, view.CaretY, view.CaretLine, LineRedraw::One);
        ViewScrollBy(engine, nullptr, view.CaretY, ScrollMove::ContentsRight, -view.CaretX, height);
    } else if (!IsInsertMode(view) && caret != before.Line) {
        if (before.Caret.Y < height) ViewScrollBy(engine, nullptr, view.CaretY, ScrollMove::CaretAbove, 0, height);
    } else {
        const LineRedraw mode = joined ? LineRedraw::Down : LineRedraw::One;
        ViewRedrawLines(engine, nullptr, caret, view.CaretY, view.CaretLine, mode);
    }
}

void ReportHScroll(Engine& engine, const Before& before) {
    EngineView& view = engine.View;
    if (view.HScrollOffset == before.Caret.HScrollOffset || !view.StateFlags.Has(StateFlag::Redraw)) return;
    ViewRepaint(engine, Erase::No);
    const i16 delta = static_cast<i16>(before.Caret.HScrollOffset - view.HScrollOffset);
    NotifyParent(engine, WLN_HSCROLLED, {0, view.TextRect.right, delta});
    ViewSyncHScroll(engine);
}

bool FinishBackward(Engine& engine, const Before& before) {
    EngineView& view = engine.View;
    const bool lineChanged = view.CaretLine != before.Caret.Line;
    if (lineChanged || view.LineCount != before.LineCount) ViewTopLineFromCaret(engine);
    if (view.OptionFlags.Has(OptionFlag::FreeScroll)) ViewCaretToScrollPos(engine);
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        const LayoutResult layout = FormatParagraph(engine, ParagraphScope::AroundCaret);
        if (layout == LayoutResult::Failed) return false;
        if (layout == LayoutResult::Changed) return true;
    }
    if (lineChanged) {
        ViewMarkRepaginateAtCaret(engine);
        if (view.StateFlags.Has(StateFlag::Redraw)) ViewCaretVisible(view);
    }
    RepaintBackward(engine, before);
    ReportHScroll(engine, before);
    SyncLines(engine, before);
    return true;
}

bool Finished(KeyResult result) {
    return result != KeyResult::Failed;
}

}  // namespace

bool TextDeleteForward(Engine& engine, WithUndo undo) {
    const EngineView& view = engine.View;
    u16 end = 0;
    LineItem item = LineItem::None;
    bool closing = false;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return false;
        if (RefusesEdit(engine, *line)) return Refuse();
        end = ReachableLength(line);
        closing = line.Address().IsClosing();
        if (view.CaretColumn < end) item = LineItemAt(engine, *line, view.CaretColumn);
    }
    const Before before = Snapshot(engine);
    if (view.CaretColumn >= end) {
        if (!IsInsertMode(view) || closing) return true;
        const KeyResult joined = JoinNextLine(engine, undo);
        return joined == KeyResult::Changed ? FinishForward(engine, before, true) : Finished(joined);
    }
    const KeyResult result = DeleteAtCaret(engine, undo, item, end);
    return result == KeyResult::Changed ? FinishForward(engine, before, view.LineCount != before.LineCount)
                                        : Finished(result);
}

bool TextDeleteBackward(Engine& engine, WithUndo undo) {
    const EngineView& view = engine.View;
    u16 length = 0;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return false;
        if (RefusesEdit(engine, *line)) return Refuse();
        length = ReachableLength(line);
    }
    const Before before = Snapshot(engine);
    KeyResult result = KeyResult::Settled;
    if (view.CaretColumn > length) {
        result = StepBackInBlanks(engine);
    } else if (view.CaretColumn > 0) {
        result = BackspaceOnItem(engine, undo, length);
    } else {
        result = BackspaceAtLineStart(engine, undo);
    }
    return result == KeyResult::Changed ? FinishBackward(engine, before) : Finished(result);
}

// The undo record of a deleted picture holds a copy of the picture object, which the picture objects make; without
// them the picture goes with no record. `side` is kept for that record.
bool TextDeleteChar(Engine& engine, WithUndo, ObjectSide) {
    EngineView& view = engine.View;
    const LineAddr caret = view.CaretLineAddr();
    u16 end = 0;
    LineItem item = LineItem::None;
    VHandle object = VHandle::None;
    RunType type = RunType::Text;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return false;
        if (RefusesEdit(engine, *line)) return Refuse();
        end = ReachableLength(line);
        if (view.CaretColumn >= end) return true;
        item = LineItemAt(engine, *line, view.CaretColumn);
        const RunPosition found = LineFindRun(engine, *line, view.CaretColumn);
        if (const RunRef run = found.Run ? RunAt(engine, found.Run) : RunRef()) {
            type = run->Type;
            object = run->Object();
        }
    }
    const Before before = Snapshot(engine);
    DocSetModified(engine, true);
    // An object is removed in overwrite mode too: a blank in its place would leave the object without its character.
    if (!IsInsertMode(view) && item != LineItem::Object && view.CaretColumn + 1 != end) {
        LineBlankChar(engine, caret, view.CaretColumn);
    } else {
        if (type == RunType::Object) engine.Doc.Objects.Remove(object);
        if (!LineRemoveChars(engine, caret, view.CaretColumn, 1)) return false;
        TakeCaretFormat(engine);
    }
    CaretXUnlessWrappedLeft(engine);
    return FinishForward(engine, before, false);
}
