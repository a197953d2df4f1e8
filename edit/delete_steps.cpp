#include "edit/delete_steps.h"

#include <windows.h>

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/engine/doc_modified.h"
#include "core/format/caret_format.h"
#include "core/measure/line_position.h"
#include "core/upcalls.h"

bool IsInsertMode(const EngineView& view) {
    return view.DisplayFlags.Has(DisplayFlag::Insert);
}

bool RefusesEdit(const Engine& engine, const LineRec& line) {
    return !engine.View.OptionFlags.Has(OptionFlag::ProtectedEditable) && line.Has(LineFlag::Protected);
}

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

bool MarkModified(Engine& engine) {
    DocSetModified(engine, true);
    return !EngineGone(engine);
}

void LowerPageCount(EngineView& view) {
    if (view.PageCount > 1) --view.PageCount;
}

void TakeCaretFormat(Engine& engine) {
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
}

void CaretXUnlessWrappedLeft(Engine& engine) {
    const EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    const bool leftWrapped = line && line->Align() == Alignment::Left && view.DisplayFlags.Has(DisplayFlag::WordWrap);
    if (!leftWrapped) CaretXFromColumn(engine);
}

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

void RemoveLineAboveCaret(Engine& engine) {
    EngineView& view = engine.View;
    const RemovedLine removed = LineRecUnlinkPrev(engine, view.CaretLineAddr());
    view.DocHeight -= removed.Height;
    view.CaretLineTop -= removed.Height;
    if (removed.BrokePage) LowerPageCount(view);
    --view.LineCount;
    --view.CaretLine;
}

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

std::optional<LineAbove> LineAboveCaret(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line || line->Prev.IsClosing()) return std::nullopt;
    const LineRef previous = LineAt(engine, line->Prev);
    if (!previous) return std::nullopt;
    return LineAbove{previous.Address(), previous->Count, previous->Height(), previous->Prev.IsClosing()};
}
