// The undo records of the edits at the caret and of inserted text: each one replays the reverse of its edit through
// the ordinary editing operations, with their undo off.
#pragma once

#include "edit/undo.h"
#include "edit/undo_list.h"

// The range from `anchor` to `end` as the head of the selection, with no further ranges, in selection mode, and the
// consent flag as given: what a record's undo deletes, or what it selects again.
void UndoSelectRange(Engine& engine, TextPos anchor, TextPos end, bool consent);

// Typed characters: `count` of them from the snapshot's column, behind `pad` blanks that filled the line up to the
// caret. Characters typed on behind them merge in, unless blanks were needed.
class UndoTypingRecord : public UndoRecord {
public:
    explicit UndoTypingRecord(u16 pad) : pad_(pad) {}

    bool Capture(Engine& engine, UndoList& list) override;
    bool CanMerge(const EngineView& view) override;
    UndoType Type() const override { return UndoType::Typing; }
    bool Undo(Engine& engine) override;

    u16 Count() const { return count_; }

private:
    u16 count_ = 1;
    u16 pad_;
};

// A typed tab is taken back as typing is, but never merges and is never merged into.
class UndoTabRecord : public UndoTypingRecord {
public:
    using UndoTypingRecord::UndoTypingRecord;

    bool Capture(Engine& engine, UndoList& list) override { return UndoRecord::Capture(engine, list); }
    bool CanMerge(const EngineView&) override { return false; }
};

// A character that a deletion key took, which its undo types again.
class UndoCharRecord : public UndoRecord {
public:
    explicit UndoCharRecord(wchar_t character) : character_(character) {}

protected:
    // A tab through the tab insertion, any other character through typing.
    [[nodiscard]] bool TypeAgain(Engine& engine) const;

private:
    wchar_t character_;
};

// The character that Delete took at the caret, in the format it had.
class UndoDeleteCharRecord : public UndoCharRecord {
public:
    using UndoCharRecord::UndoCharRecord;

    UndoType Type() const override { return UndoType::DeleteKey; }
    bool Undo(Engine& engine) override;
};

// The character that Backspace took before the caret. The record keeps the place the character had, which layout
// moves with the text as it moves the places of other records.
class UndoBackspaceRecord : public UndoCharRecord {
public:
    using UndoCharRecord::UndoCharRecord;

    bool Capture(Engine& engine, UndoList& list) override;
    UndoType Type() const override { return UndoType::Backspace; }
    bool Undo(Engine& engine) override;
};

// Enter, captured after the split with the caret at the start of the second part.
class UndoBreakRecord : public UndoRecord {
public:
    UndoType Type() const override { return UndoType::LineBreak; }
    bool Undo(Engine& engine) override;
};

// An empty line opened above the caret line.
class UndoLineAboveRecord : public UndoRecord {
public:
    UndoType Type() const override { return UndoType::LineBreak; }
    bool Undo(Engine& engine) override;
};

// Two lines joined by Delete at the end of the first, with `pad` blanks between them when the caret stood past its
// end, or by Backspace at the start of the second, captured with the caret where the seam is. The first line's end
// comes back as it was: a paragraph end, a line break within the paragraph, or a wrap that no key had typed.
class UndoJoinRecord : public UndoRecord {
public:
    UndoJoinRecord(JoinKey key, u16 pad, Flags<LineFlag> removedEnd)
        : key_(key), pad_(pad), removedEnd_(removedEnd.Only(kLineEndFlags)) {}

    UndoType Type() const override { return UndoType::Join; }
    bool Undo(Engine& engine) override;

    // The flags that say how a line ends.
    static constexpr Flags<LineFlag> kLineEndFlags{LineFlag::Wrapped, LineFlag::ParagraphEnd};

private:
    bool SplitAgain(Engine& engine) const;
    bool DropPad(Engine& engine);

    JoinKey key_;
    u16 pad_;
    Flags<LineFlag> removedEnd_;
};

// A record that keeps a range of text besides the caret; layout moves both of its ends as well.
class UndoRangeRecord : public UndoRecord {
public:
    explicit UndoRangeRecord(const SelBlock& range) : anchor_(range.Anchor()), end_(range.End()) {}

    void ShiftForWrapDown(const BreakParam& param, u16 count) override;
    void ShiftForWrapUp(const WrapUpMove& move) override;

protected:
    TextPos anchor_;
    TextPos end_;
};

// Inserted text, from where the insertion began to where the caret ended.
class UndoPasteRecord : public UndoRangeRecord {
public:
    using UndoRangeRecord::UndoRangeRecord;

    UndoType Type() const override { return UndoType::Insertion; }
    bool Undo(Engine& engine) override;
};
