#include "edit/delete_keys.h"

#include <windows.h>

#include <optional>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/layout/format.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/picture/picture_obj.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/clipboard.h"
#include "edit/delete_steps.h"
#include "edit/field_edit.h"
#include "edit/line_content.h"
#include "edit/line_joins.h"
#include "edit/marked_text.h"
#include "edit/selection_highlight.h"
#include "edit/undo.h"
#include "include/engine_notifications.h"

namespace {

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

u16 CaretLineHeight(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    return line ? line->Height() : 0;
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
        if (fieldLine) FieldEditPlaceUpdate(engine);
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
    if (joined) {
        ViewMarkRepaginateAtCaret(engine);
        FieldEditFitHeight(engine);
    }
    RepaintForward(engine, before, joined);
    SyncLines(engine, before);
    return true;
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
    if (!MarkModified(engine)) return KeyResult::Settled;
    if (!IsInsertMode(view) && column + 1 != end) {
        LineBlankChar(engine, view.CaretLineAddr(), column);
    } else if (!RemoveCharAt(engine, undo, column, Key::Delete)) {
        return KeyResult::Failed;
    }
    CaretXUnlessWrappedLeft(engine);
    return KeyResult::Changed;
}

// A picture goes to the clipboard before a key deletes it when Shift and the cut-on-replace switch agree: Shift down
// with the switch on, or up with it off. False when the copy could not be had.
bool CutPictureFirst(Engine& engine) {
    EngineView& view = engine.View;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (shift != view.OptionFlags.Has(OptionFlag::CutOnReplace)) return true;
    view.CurRunType = RunType::Picture;
    return ClipboardCopySelection(engine);
}

// What Delete does with the character at the caret, judged by its run.
KeyResult DeleteAtCaret(Engine& engine, WithUndo undo, LineItem item, u16 end) {
    const bool insert = IsInsertMode(engine.View);
    RunType type = RunType::Text;
    if (const LineRef line = CaretLineOf(engine)) type = LineRunTypeAt(engine, *line, engine.View.CaretColumn);
    switch (item) {
    case LineItem::Object:
        if (type == RunType::Picture && !CutPictureFirst(engine)) return KeyResult::Failed;
        if (!MarkModified(engine)) return KeyResult::Settled;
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
    return MarkModified(engine) ? KeyResult::Changed : KeyResult::Settled;
}

// Backspace on a character: it goes, or in overwrite mode becomes a blank, except at the line's end.
KeyResult DeleteCharBackward(Engine& engine, WithUndo undo, u16 length) {
    EngineView& view = engine.View;
    const u16 column = static_cast<u16>(view.CaretColumn - 1);
    if (!MarkModified(engine)) return KeyResult::Settled;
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
        if (!CutPictureFirst(engine)) {
            // The caret goes back behind the picture that stays.
            ++view.CaretColumn;
            return KeyResult::Failed;
        }
        if (!MarkModified(engine)) return KeyResult::Settled;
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
        FieldEditPlaceUpdate(engine);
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
        FieldEditFitHeight(engine);
    }
    RepaintBackward(engine, before);
    ReportHScroll(engine, before);
    SyncLines(engine, before);
    return true;
}

std::optional<PictureObj> PictureRecordOf(Engine& engine, VHandle object) {
    const VMemView<PictureObj> record(engine.Heap, object);
    return record ? std::optional<PictureObj>(*record) : std::nullopt;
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

// A picture's record is read before its run goes, for its undo record.
bool TextDeleteChar(Engine& engine, WithUndo undo, ObjectSide side) {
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
    const std::optional<PictureObj> picture = type == RunType::Picture ? PictureRecordOf(engine, object) : std::nullopt;
    const Before before = Snapshot(engine);
    if (!MarkModified(engine)) return true;
    // An object is removed in overwrite mode too: a blank in its place would leave the object without its character.
    if (!IsInsertMode(view) && item != LineItem::Object && view.CaretColumn + 1 != end) {
        LineBlankChar(engine, caret, view.CaretColumn);
    } else {
        if (type == RunType::Object) engine.Doc.Objects.Remove(object);
        if (picture && UndoWanted(engine, undo)) UndoAddPicture(engine, *picture, side);
        // The run takes the picture's bitmap or metafile with it; the undo record holds a copy.
        if (!LineRemoveChars(engine, caret, view.CaretColumn, 1)) return false;
        TakeCaretFormat(engine);
    }
    CaretXUnlessWrappedLeft(engine);
    return FinishForward(engine, before, false);
}
