#include "edit/caret_keys.h"

#include <algorithm>

#include "core/document/line_walks.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"
#include "edit/caret_move.h"
#include "edit/caret_places.h"
#include "edit/upcalls.h"

namespace {

// In the paragraph-level mode a selection is not extended into or out of paragraphs of the kinds that the walks stop
// at.
bool ParagraphLevelBars(const Engine& engine, const CaretKeys& keys, u8 kind) {
    const bool levelMode = engine.View.ModeFlags.Has(ModeFlag::ParagraphBarrier);
    return levelMode && keys.Shift && kind != ParaKind::Plain && kind != ParaKind::PlainFixed;
}

// The caret under x 0 of its own line, where a move that marked text bars ends.
void CaretToLineLeft(Engine& engine) {
    const LineRef caret = CaretLineOf(engine);
    if (!caret) return;
    const LineHit hit = LineXToChar(engine, caret, 0, HitRounding::Nearest);
    engine.View.CaretColumn = hit.Index;
    engine.View.CaretX = hit.ScreenX;
}

// On the line reached, the column under the caret's x; past the text only without Shift, and never past the end mark.
void PlaceUnderX(Engine& engine, const CaretKeys& keys) {
    EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    if (!line) return;
    ColumnHit hit = ColumnUnderX(engine, line, view.CaretX);
    const u16 reach = ReachableLength(line);
    if ((keys.Shift || line.Address().IsClosing()) && hit.Column > reach)
        hit = {reach, LineCharToX(engine, line, reach)};
    view.CaretColumn = hit.Column;
    view.CaretX = hit.X;
}

void TakeFormatOfLine(Engine& engine) {
    EngineView& view = engine.View;
    view.CurRunType = RunType::Text;
    const bool selecting = view.StateFlags.Has(StateFlag::Selection);
    CaretFormatUpdate(engine, selecting ? CaretCharacter::Ignore : CaretCharacter::Check, CaretStyle::Take);
    ViewCaretVisible(view);
}

// The caret onto the next shown line that way, under its x, with the format there. False when there is none.
bool StepToLine(Engine& engine, const CaretKeys& keys, Direction direction) {
    LinePlace place = CaretPlaceOf(engine);
    if (!LineStepVisible(engine, place, direction)) return false;
    CaretToPlace(engine, place);
    PlaceUnderX(engine, keys);
    TakeFormatOfLine(engine);
    return true;
}

u8 KindOf(Engine& engine, LineAddr line) {
    const LineRef record = LineAt(engine, line);
    return record ? record->Kind : u8{ParaKind::Plain};
}

// What a vertical move did besides moving the caret.
struct VerticalOutcome {
    bool Moved = false;
    bool Scrolled = false;
    Highlight Drawn = Highlight::Owed;
};

// The caret one line down reached a line `newHeight` high: it goes down in the view, or the view scrolls.
void FollowDown(Engine& engine, CaretSnapshot& before, const CaretKeys& keys, u16 oldHeight, VerticalOutcome& out) {
    EngineView& view = engine.View;
    const u16 newHeight = CaretScreenHeight(engine);
    const int visible = view.TextRect.bottom;
    const bool fits = view.CaretY + oldHeight + newHeight <= visible;
    if (view.HScrollOffset == before.HScrollOffset) {
        if (fits) {
            view.CaretY = static_cast<u16>(view.CaretY + oldHeight);
        } else {
            ViewScrollCaretDown(engine, before, oldHeight, newHeight, keys.Shift);
            out.Scrolled = true;
            out.Drawn = Highlight::Drawn;
        }
        view.TopLineTop += before.Y - i32{view.CaretY};
        return;
    }
    if (fits) {
        view.CaretY = static_cast<u16>(view.CaretY + oldHeight);
        return;
    }
    const int y = newHeight > oldHeight ? visible - newHeight : view.CaretY - newHeight + oldHeight;
    view.CaretY = static_cast<u16>(std::max(y, 0));
    out.Scrolled = true;
}

// The caret one line up reached a line `newHeight` high, leaving one `oldHeight` high.
void FollowUp(Engine& engine, CaretSnapshot& before, const CaretKeys& keys, u16 oldHeight, VerticalOutcome& out) {
    EngineView& view = engine.View;
    const u16 newHeight = CaretScreenHeight(engine);
    if (view.CaretY >= newHeight) {
        view.CaretY = static_cast<u16>(view.CaretY - newHeight);
    } else if (view.HScrollOffset == before.HScrollOffset) {
        ViewScrollCaretUp(engine, before, oldHeight, keys.Shift);
        out.Scrolled = true;
        out.Drawn = Highlight::Drawn;
    } else {
        if (view.CaretLine == 0) view.CaretY = 0;
        out.Scrolled = true;
    }
    view.TopLineTop += before.Y - i32{view.CaretY};
}

// The steps that every vertical key ends with.
bool FinishVertical(Engine& engine, const CaretSnapshot& before, const CaretKeys& keys, const VerticalOutcome& out) {
    if (!ShowSidewaysScroll(engine, before)) return false;
    FollowSelection(engine, keys, before, MoveKind::Step, out.Drawn);
    ViewSyncVScroll(engine);
    LandOnObject(engine);
    return out.Moved && !out.Scrolled;
}

VerticalOutcome MoveDown(Engine& engine, CaretSnapshot& before, const CaretKeys& keys) {
    EngineView& view = engine.View;
    VerticalOutcome out;
    const u16 oldHeight = CaretScreenHeight(engine);
    {
        const LineRef caret = CaretLineOf(engine);
        if (!caret || ParagraphLevelBars(engine, keys, KindOf(engine, caret->Next))) return out;
    }
    if (keys.Shift && view.ModeFlags.Has(ModeFlag::ParagraphBarrier) && view.CurRunType == RunType::MarkedText) {
        CaretToLineLeft(engine);
        return out;
    }
    out.Moved = StepToLine(engine, keys, Direction::Forward);
    if (out.Moved) FollowDown(engine, before, keys, oldHeight, out);
    return out;
}

VerticalOutcome MoveUp(Engine& engine, CaretSnapshot& before, const CaretKeys& keys) {
    EngineView& view = engine.View;
    VerticalOutcome out;
    const u16 oldHeight = CaretScreenHeight(engine);
    if (ParagraphLevelBars(engine, keys, KindOf(engine, view.CaretLineAddr()))) {
        if (view.CurRunType == RunType::MarkedText) CaretToLineLeft(engine);
        return out;
    }
    out.Moved = StepToLine(engine, keys, Direction::Backward);
    if (out.Moved) FollowUp(engine, before, keys, oldHeight, out);
    return out;
}

using VerticalMove = VerticalOutcome (*)(Engine& engine, CaretSnapshot& before, const CaretKeys& keys);

// The frame of Up and Down: aimed at the kept x, after the edits in place ended, with the notifications held.
bool CaretVertical(Engine& engine, CaretSnapshot& before, VerticalMove move) {
    EngineView& view = engine.View;
    const CaretKeys keys = ReadCaretKeys(view);
    if (!EndEditsForKey(engine)) return false;
    const NotificationsHeld held(view);
    view.CaretX = view.KeptCaretX;
    if (keys.Shift) ExtendFromCaret(engine, before);
    const VerticalOutcome out = move(engine, before, keys);
    return FinishVertical(engine, before, keys, out);
}

}  // namespace

CaretSnapshot CaretSnapshotTake(const EngineView& view) {
    return {view.CaretColumn, view.CaretX, view.CaretLine, view.CaretY, view.HScrollOffset};
}

bool CaretLineDown(Engine& engine, CaretSnapshot& before) {
    if (engine.View.CaretLine + 1 >= engine.View.LineCount) return false;
    return CaretVertical(engine, before, MoveDown);
}

bool CaretLineUp(Engine& engine, CaretSnapshot& before) {
    if (engine.View.CaretLine == 0) return false;
    return CaretVertical(engine, before, MoveUp);
}
