#include "edit/tab_insert.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/format/caret_format.h"
#include "core/format/run_format.h"
#include "core/layout/format.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/line_chars.h"
#include "edit/typing_rules.h"
#include "edit/typing_view.h"
#include "edit/undo.h"

namespace {

// Where the tab goes and how many blanks go in front of it, from a caret that may stand past the text.
struct TabPlace {
    LineAddr Line;
    u16 From = 0;  // where the blanks start, or the tab when there are none
    u16 Pad = 0;
};

// A typed tab is refused where typing is; a line that cannot hold one more character refuses it from any caller.
bool Refuses(Engine& engine, const LineRef& caret, Interactive interactive) {
    if (interactive == Interactive::Yes && RefusesTypedText(engine.View, *caret)) return true;
    return LengthWith(caret, engine.View.CaretColumn, 1) > kTypedLineLimit;
}

TabPlace PlaceOf(Engine& engine, const LineRef& caret) {
    const u16 reach = ReachableLength(caret);
    const u16 column = engine.View.CaretColumn;
    return {caret.Address(), std::min(column, reach), static_cast<u16>(column > reach ? column - reach : 0)};
}

// The blanks and the tab go into the text, then into the runs: the blanks into the run before them, the tab into a
// tab run of its own. False, with the line as it was, when either cannot be had.
bool PutTab(Engine& engine, const TabPlace& place) {
    EngineView& view = engine.View;
    const u16 added = static_cast<u16>(place.Pad + 1);
    if (!LineOpenText(engine, place.Line, place.From, added)) return false;
    LineFillText(engine, place.Line, place.From, place.Pad, L' ');
    LineFillText(engine, place.Line, static_cast<u16>(place.From + place.Pad), 1, L'\t');
    if (place.Pad > 0 && !RunAdjustLength(engine, place.Line, place.From, place.Pad, HeightUpdate::No)) {
        LineCloseText(engine, place.Line, place.From, added);
        return false;
    }
    const RunType type = view.CurRunType;
    view.CurRunType = RunType::Tab;
    if (RunInsertFormatted(engine, place.Line, 1)) return true;
    view.CurRunType = type;
    // Taking characters out of runs cannot fail.
    if (place.Pad > 0) static_cast<void>(RunAdjustLength(engine, place.Line, place.From, -place.Pad, HeightUpdate::No));
    LineCloseText(engine, place.Line, place.From, added);
    return false;
}

// Without a re-layout that repainted, the caret line is drawn again and the view follows the caret sideways.
void ShowTab(Engine& engine) {
    ViewMarkRepaginateAtCaret(engine);
    const EngineView& view = engine.View;
    ViewRedrawLines(engine, nullptr, view.CaretLineAddr(), view.CaretY, view.CaretLine, LineRedraw::One);
    ScrollCaretIntoWidth(engine);
}

}  // namespace

bool TextInsertTab(Engine& engine, Interactive interactive, WithUndo undo) {
    EngineView& view = engine.View;
    TabPlace place;
    {
        const LineRef caret = CaretLineOf(engine);
        if (!caret) return false;
        if (Refuses(engine, caret, interactive)) {
            BeepRefusal();
            return true;
        }
        place = PlaceOf(engine, caret);
    }
    const LineAddr startLine = view.CaretLineAddr();
    const u32 startIndex = view.CaretLine;
    if (undo == WithUndo::Yes) {
        UndoAddTab(engine, place.Pad);
    } else {
        UndoForgetShiftedPlaces(engine);
    }
    if (!PutTab(engine, place)) return false;
    ++view.CaretColumn;
    CaretXFromColumn(engine);
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (EngineGone(engine)) return true;
    LayoutResult result = LayoutResult::Unchanged;
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) result = FormatParagraph(engine, ParagraphScope::AroundCaret);
    if (result == LayoutResult::Failed) return false;
    if (result == LayoutResult::Unchanged) ShowTab(engine);
    if (view.CaretLineAddr() != startLine || view.CaretLine != startIndex) ViewSyncVScroll(engine);
    DocSetModified(engine, true);
    return true;
}
