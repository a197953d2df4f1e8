// Ctrl+N: an empty line opened in front of the caret line, the caret on it.
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/engine/selection_mode.h"
#include "core/format/caret_format.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/tab_stops.h"
#include "edit/typing.h"
#include "edit/typing_rules.h"
#include "edit/undo.h"

namespace {

// A new line above the block of a protected paragraph lies outside it, so only a line inside the block refuses.
bool RefusesLineAbove(Engine& engine, const LineRec& caret) {
    if (!IsLockedParagraph(engine.View, caret) || caret.Prev.IsClosing()) return false;
    const LineRef previous = LineAt(engine, caret.Prev);
    return previous && previous->Has(LineFlag::Protected);
}

struct LevelKind {
    u8 Level = 0;
    u8 Kind = 0;
};

// A heading's line above is a fixed line one level up; above a continuing line, a plain line at its level.
LevelKind KindAbove(u8 level, u8 kind) {
    switch (kind) {
    case ParaKind::Plain: return {};
    case ParaKind::Heading:
    case ParaKind::LevelHeading:
        return level == 0 ? LevelKind{} : LevelKind{static_cast<u8>(level - 1), ParaKind::PlainFixed};
    case ParaKind::Continuing: return {level, ParaKind::Plain};
    default: return {level, ParaKind::PlainFixed};
    }
}

// The caret line's own copy of its table, or none.
VHandle TableForNewLine(Engine& engine, const LineRec& caret) {
    if (!caret.Has(LineFlag::HasTabTable)) return VHandle::None;
    return TabTableCopy(engine.Heap, caret.TabTable).Release();
}

// The first line shown stays where it was: the new line takes the caret line's place when that was the first, and a
// first line below the caret moves one index on.
void KeepFirstLineShown(EngineView& view, LineAddr caret, LineAddr added) {
    if (view.TopLineAddr() == caret) {
        view.SetTopLineAddr(added);
    } else if (view.CaretLine < view.TopLine) {
        ++view.TopLine;
    }
}

// The new line keeps the caret paragraph's alignment, spacing and paragraph end.
bool InsertEmptyAbove(Engine& engine, const LineRec& caret) {
    const VHandle table = TableForNewLine(engine, caret);
    Flags<LineFlag> flags{LineFlag::Shown};
    flags.Set(LineFlag::ParagraphEnd, caret.Has(LineFlag::ParagraphEnd));
    flags.Set(LineFlag::HasTabTable, table != VHandle::None);
    const LineAddr old = engine.View.CaretLineAddr();
    LineAddr added = old;
    if (!LineInsertEmpty(engine, added, EmptyLinePlace::Before, flags, table)) {
        VMemFree(engine.Heap, table);
        return false;
    }
    KeepFirstLineShown(engine.View, old, added);
    LineRef line = LineAt(engine, added);
    line->SetAlign(caret.Align());
    line->SetSpacing(caret.Spacing());
    const LevelKind above = KindAbove(caret.Level, caret.Kind);
    line->Level = above.Level;
    line->Kind = above.Kind;
    engine.View.DocHeight += LineCalcHeight(engine, *line);
    engine.View.SetCaretLineAddr(added);
    return true;
}

void PlaceCaretOnNewLine(Engine& engine) {
    EngineView& view = engine.View;
    {
        const LineRef line = CaretLineOf(engine);
        const LineHit hit = LineXToChar(engine, line, view.CaretX, HitRounding::Nearest);
        view.CaretColumn = hit.Index;
        view.CaretX = hit.ScreenX;
    }
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

}  // namespace

bool TextInsertLineAbove(Engine& engine, WithUndo undo) {
    LineRec caret;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return false;
        if (RefusesLineAbove(engine, *line)) {
            BeepRefusal();
            return true;
        }
        caret = *line;
    }
    if (undo == WithUndo::Yes) UndoAddLineAbove(engine);
    SelectionSetMode(engine, false);
    DocSetModified(engine, true);
    if (EngineGone(engine)) return true;
    if (!InsertEmptyAbove(engine, caret)) return false;
    PlaceCaretOnNewLine(engine);
    if (EngineGone(engine) || !engine.View.StateFlags.Has(StateFlag::Redraw)) return true;
    ViewRepaint(engine, Erase::No);
    ViewSyncVScroll(engine);
    return true;
}
