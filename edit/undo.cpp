#include "edit/undo.h"

#include "base/scoped.h"
#include "core/document/line_storage.h"
#include "core/layout/break_param.h"
#include "core/upcalls.h"
#include "edit/undo_cut_record.h"
#include "edit/undo_picture_record.h"
#include "edit/undo_records.h"

namespace {

// The list while the view's undo is on.
UndoList* ActiveList(const Engine& engine) {
    return engine.View.OptionFlags.Has(OptionFlag::UndoEnabled) ? UndoListOf(engine) : nullptr;
}

template <typename Record, typename... Arguments>
void AddRecord(Engine& engine, Arguments&&... arguments) {
    if (!UndoWanted(engine, WithUndo::Yes)) return;
    UndoAdd(engine, *UndoListOf(engine), MakeOnHost<Record>(std::forward<Arguments>(arguments)...));
}

// The record of a deletion keeps the head range and the consent flag with its fragment; nothing without both blocks.
template <typename Record, typename Fragment>
void AddDeletion(Engine& engine, Fragment&& fragment) {
    if (!fragment.Text || !fragment.Scrap) return;
    const bool consent = engine.View.StateFlags.Has(StateFlag::Consent);
    AddRecord<Record>(engine, engine.Selection, std::forward<Fragment>(fragment), consent);
}

// Delete and Backspace keep the format of the character they take in their record: the run that holds it gives the
// current format, which need not be that character's when the caret's format was set for typing.
void TakeFormatAt(Engine& engine, u16 column) {
    EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    if (!line) return;
    const RunAddr at = LineFindRun(engine, *line, column).Run;
    if (!at) return;
    const RunRef run = RunAt(engine, at);
    if (!run) return;
    CharFormat format = run->Format;
    if (run->IsObject()) {
        const VMemView<ObjectHead> head(engine.Heap, run->ObjectHandle);
        if (!head) return;
        format = head->Format;
    }
    view.CurStyle = format.Style;
    view.CurColor = format.Color;
    view.CurFont = format.Font;
}

// A notification sent while a record was undone may have ended the window, or released the document and the list
// with it; undoing then stops without touching either.
bool StillUndoing(const Engine& engine, const UndoList* list) {
    return !EngineGone(engine) && UndoListOf(engine) == list && list->Undoing();
}

// While a record is undone it has already left the list, yet it is still the newest: text moved by its replay leaves
// only that record, so every record still in the list goes.
bool DropOlderWhileUndoing(UndoList& list) {
    if (!list.Undoing()) return false;
    list.RemoveAll();
    return true;
}

// The result of the last record taken back, and whether undoing had to stop short because the window or the list went.
struct Replayed {
    bool Result = false;
    bool Stopped = false;
};

// Every record takes back an edit that inserted or removed text, and replays its reverse the same way: in overwrite
// mode Delete would only blank what typing had put there.
Replayed ReplayRecords(Engine& engine, UndoList& list, u32 further) {
    const auto insert = OverrideFlags(engine.View.DisplayFlags, DisplayFlag::Insert, true);
    for (u32 step = 0;; ++step) {
        const bool result = list.RemoveHead()->Undo(engine);
        if (!StillUndoing(engine, &list)) return {result, true};
        if (!result || step == further || list.empty()) return {result, false};
    }
}

}  // namespace

UndoList* UndoListOf(const Engine& engine) {
    // Only UndoListSetUp fills the slot, and always with an UndoList.
    return static_cast<UndoList*>(engine.Doc.Undo.get());
}

void UndoListSetUp(Engine& engine) {
    engine.Doc.Undo.reset();
    if (engine.View.OptionFlags.Has(OptionFlag::UndoEnabled)) engine.Doc.Undo = UndoListCreate();
}

bool UndoIsOn(const Engine& engine) {
    return ActiveList(engine) != nullptr;
}

bool UndoWanted(const Engine& engine, WithUndo undo) {
    const UndoList* list = ActiveList(engine);
    return undo == WithUndo::Yes && list && !list->Undoing();
}

void UndoAddTyping(Engine& engine, u16 pad) {
    AddRecord<UndoTypingRecord>(engine, pad);
}

void UndoAddTab(Engine& engine, u16 pad) {
    AddRecord<UndoTabRecord>(engine, pad);
}

void UndoAddDeleteChar(Engine& engine, wchar_t character) {
    if (!UndoWanted(engine, WithUndo::Yes)) return;
    TakeFormatAt(engine, engine.View.CaretColumn);
    AddRecord<UndoDeleteCharRecord>(engine, character);
}

void UndoAddBackspace(Engine& engine, wchar_t character) {
    if (!UndoWanted(engine, WithUndo::Yes)) return;
    if (engine.View.CaretColumn > 0) TakeFormatAt(engine, static_cast<u16>(engine.View.CaretColumn - 1));
    AddRecord<UndoBackspaceRecord>(engine, character);
}

void UndoAddPicture(Engine& engine, const PictureObj& picture, ObjectSide side) {
    if (!UndoWanted(engine, WithUndo::Yes)) return;
    PictureCopy copy = PictureCopyOf(engine.Doc, picture);
    if (copy) AddRecord<UndoPictureRecord>(engine, picture, std::move(copy), side);
}

void UndoAddBreak(Engine& engine) {
    AddRecord<UndoBreakRecord>(engine);
}

void UndoAddLineAbove(Engine& engine) {
    AddRecord<UndoLineAboveRecord>(engine);
}

void UndoAddJoin(Engine& engine, JoinKey key, u16 pad, Flags<LineFlag> removedEnd) {
    AddRecord<UndoJoinRecord>(engine, key, pad, removedEnd);
}

void UndoAddInsertion(Engine& engine, TextPos start) {
    const EngineView& view = engine.View;
    const SelBlock range{.AnchorColumn = start.Column,
                         .AnchorLine = start.Line,
                         .EndColumn = view.CaretColumn,
                         .EndLine = view.CaretLine};
    UndoAddPasted(engine, range);
}

void UndoAddPasted(Engine& engine, const SelBlock& range) {
    AddRecord<UndoPasteRecord>(engine, range);
}

void UndoAddRangeDeletion(Engine& engine, EngineFragment fragment) {
    AddDeletion<UndoCutRecord>(engine, std::move(fragment));
}

void UndoAddCut(Engine& engine, const EngineFragment& fragment) {
    AddDeletion<UndoSelDeleteRecord>(engine, fragment);
}

// Each record leaves the list before it is undone, so that nothing a notification does meanwhile can reach it.
bool UndoPerform(Engine& engine, u32 further) {
    UndoList* list = UndoListOf(engine);
    if (!list || list->empty() || list->Undoing()) return false;
    list->SetUndoing(true);
    ViewSetRedraw(engine, false);
    const Replayed replayed = ReplayRecords(engine, *list, further);
    if (replayed.Stopped) return replayed.Result;
    list->SetUndoing(false);
    ViewSetRedraw(engine, true);
    return replayed.Result;
}

bool UndoCanUndo(const Engine& engine) {
    const UndoList* list = ActiveList(engine);
    return list && !list->empty();
}

u16 UndoGetType(const Engine& engine, size_t index) {
    const UndoList* list = UndoListOf(engine);
    const UndoRecord* record = list ? list->At(index) : nullptr;
    return record ? static_cast<u16>(record->Type()) : kNoUndoType;
}

i16 UndoGetDepth(const Engine& engine) {
    const UndoList* list = UndoListOf(engine);
    return list ? list->Depth() : 0;
}

void UndoSetDepth(Engine& engine, i16 depth) {
    if (UndoList* list = UndoListOf(engine)) list->SetDepth(depth);
}

void UndoForgetShiftedPlaces(Engine& engine) {
    UndoList* list = UndoListOf(engine);
    if (list && !list->Undoing()) list->RemoveAll();
}

void UndoClear(Engine& engine) {
    if (UndoList* list = UndoListOf(engine)) list->RemoveAll();
}

void UndoListShiftForWrapDown(Engine& engine, const BreakParam& param, u16 count) {
    UndoList* list = ActiveList(engine);
    if (!list || list->empty() || DropOlderWhileUndoing(*list)) return;
    list->Head()->ShiftForWrapDown(param, count);
    UndoTrimToOne(*list);
}

void UndoListShiftForWrapUp(Engine& engine, const WrapUpMove& move) {
    UndoList* list = ActiveList(engine);
    if (!list || list->empty() || DropOlderWhileUndoing(*list)) return;
    list->Head()->ShiftForWrapUp(move);
    UndoTrimToOne(*list);
}
