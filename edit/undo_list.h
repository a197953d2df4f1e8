// The undo list and the base of its records: a record knows how to take one edit back, and the list keeps the newest
// records, newest first, up to its depth.
//
// The list holds no engine row: the instance that holds the view and the document may move between messages, so every
// operation is handed the Engine of the message it runs in.
#pragma once

#include "core/engine/engine.h"
#include "core/memory/ptr_list.h"
#include "core/upcalls.h"

// What a record takes back, as WLM_GETUNDOTYPE answers it.
enum class UndoType : u16 {
    Typing = 0,
    DeleteKey = 1,
    LineBreak = 2,  // Enter, or a line opened above the caret line
    Backspace = 3,
    Join = 4,
    SelectionCut = 5,
    Insertion = 6,
    RangeDeletion = 7,
    Picture = 8,
};

// The answer for a position past the oldest record.
constexpr u16 kNoUndoType = 0xFFFF;

// The caret and the current format as the view had them when the record was added.
struct UndoSnapshot {
    TextPos Caret;
    u16 CaretY = 0;
    u16 Font = 0;
    u8 Style = 0;
    u8 Color = 0;
    LineSpacing Spacing = LineSpacing::Single;  // of the caret paragraph
    Alignment Align = Alignment::Left;
};

class UndoList;

class UndoRecord : public BaseObject {
public:
    // Takes the snapshot from the view. False when the record went into the newest one instead, and is not linked.
    virtual bool Capture(Engine& engine, UndoList& list);
    // Asked of the newest record when a typed character arrives: true when it takes the character in.
    virtual bool CanMerge(const EngineView&) { return false; }
    virtual UndoType Type() const = 0;
    // Replays the reverse edit, with the edit's own undo off. False when placing the caret or the edit failed.
    [[nodiscard]] virtual bool Undo(Engine& engine) = 0;
    // Layout moved text; the stored places follow it.
    virtual void ShiftForWrapDown(const BreakParam& param, u16 count);
    virtual void ShiftForWrapUp(const WrapUpMove& move);

    const UndoSnapshot& Snapshot() const { return snapshot_; }

protected:
    static void ShiftDown(TextPos& place, const BreakParam& param, u16 count);
    static void ShiftUp(TextPos& place, const WrapUpMove& move);

    // The caret y and the format of the snapshot, back in the view.
    void RestoreView(EngineView& view) const;

    UndoSnapshot snapshot_;
};

class UndoList : public PtrList<UndoRecord> {
public:
    static constexpr i16 kDefaultDepth = 10;

    bool Undoing() const { return undoing_; }
    void SetUndoing(bool undoing) { undoing_ = undoing; }
    i16 Depth() const { return depth_; }

    // At least 1; the oldest records beyond it go.
    void SetDepth(i16 depth);
    // Deletes the oldest records until `count` are left.
    void TrimTo(size_t count);

private:
    friend void UndoAdd(Engine& engine, UndoList& list, HostPtr<UndoRecord> record);

    bool undoing_ = false;
    i16 depth_ = kDefaultDepth;
};

// A list with the default depth, not undoing; null when memory is refused.
HostPtr<UndoList> UndoListCreate();

// Captures the record and links it at the head of the list, then drops the oldest records beyond the depth. Nothing
// while the list is undoing, and nothing for a null record.
void UndoAdd(Engine& engine, UndoList& list, HostPtr<UndoRecord> record);

// Deletes the oldest records until only the newest is left.
void UndoTrimToOne(UndoList& list);
