#include "edit/undo_list.h"

#include <algorithm>
#include <tuple>

#include "core/layout/break_param.h"

bool UndoRecord::Capture(Engine& engine, UndoList&) {
    const EngineView& view = engine.View;
    snapshot_ = {
        .Caret = {view.CaretLine, view.CaretColumn},
        .CaretY = view.CaretY,
        .Font = view.CurFont,
        .Style = view.CurStyle,
        .Color = view.CurColor,
        .Spacing = view.CurSpacing,
        .Align = view.CurAlign,
    };
    return true;
}

void UndoRecord::ShiftForWrapDown(const BreakParam& param, u16 count) {
    ShiftDown(snapshot_.Caret, param, count);
}

void UndoRecord::ShiftForWrapUp(const WrapUpMove& move) {
    ShiftUp(snapshot_.Caret, move);
}

// A place at the break itself stays at the end of the fitted line; one on a line made for the overflow did not exist
// before, so only an existing next line gains the moved characters in front.
void UndoRecord::ShiftDown(TextPos& place, const BreakParam& param, u16 count) {
    const bool newLine = param.State.Has(BreakFlag::Continued);
    if (place.Line == param.Line && place.Column > param.Offset) {
        ++place.Line;
        place.Column = static_cast<u16>(place.Column - param.Offset);
    } else if (newLine && place.Line > param.Line) {
        ++place.Line;
    } else if (!newLine && place.Line == param.Line + 1) {
        place.Column = static_cast<u16>(place.Column + count);
    }
}

void UndoRecord::ShiftUp(TextPos& place, const WrapUpMove& move) {
    if (move.Line == 0) return;  // the first line has no line before it to move into
    if (move.Kind == WrapUpKind::WholeLine) {
        if (place.Line == move.Line)
            place.Column = static_cast<u16>(place.Column + move.PreviousLength - move.StartColumn);
        if (place.Line >= move.Line) --place.Line;
        return;
    }
    if (place.Line != move.Line) return;
    if (place.Column < move.StartColumn + move.Moved) {
        --place.Line;
        place.Column = static_cast<u16>(place.Column - move.StartColumn + move.PreviousLength);
    } else {
        place.Column = static_cast<u16>(place.Column - move.Moved);
    }
}

void UndoRecord::RestoreView(EngineView& view) const {
    view.CaretY = snapshot_.CaretY;
    view.CurFont = snapshot_.Font;
    view.CurStyle = snapshot_.Style;
    view.CurColor = snapshot_.Color;
}

HostPtr<UndoList> UndoListCreate() {
    return MakeOnHost<UndoList>();
}

void UndoAdd(Engine& engine, UndoList& list, HostPtr<UndoRecord> record) {
    if (list.undoing_ || !record) return;
    if (!record->Capture(engine, list)) return;
    // A record that cannot be linked is left out, and the edit goes on without it.
    std::ignore = list.AddHead(std::move(record));
    list.TrimTo(static_cast<size_t>(list.depth_));
}

void UndoList::SetDepth(i16 depth) {
    depth_ = std::max<i16>(depth, 1);
    TrimTo(static_cast<size_t>(depth_));
}

void UndoList::TrimTo(size_t count) {
    while (size() > count) RemoveTail();
}

void UndoTrimToOne(UndoList& list) {
    list.TrimTo(1);
}
