// The undo records of deleted ranges: each keeps the deleted text as a clipboard fragment of its own and puts it back
// where the range began.
#pragma once

#include <optional>

#include "edit/fragment/fragment.h"
#include "edit/undo_records.h"

// A deleted range, with the fragment that held it and the consent flag of its selection. The record owns both blocks
// of the fragment; its undo needs both.
class UndoCutRecord : public UndoRangeRecord {
public:
    UndoCutRecord(const SelBlock& range, EngineFragment fragment, bool consent)
        : UndoRangeRecord(range), fragment_(std::move(fragment)), consent_(consent) {}

    bool Capture(Engine& engine, UndoList& list) override;
    UndoType Type() const override { return UndoType::RangeDeletion; }
    bool Undo(Engine& engine) override;

private:
    // Where the range ends after it is back: the end the caret stood at, on the text put back as layout placed it.
    struct PutBack {
        TextPos Anchor;
        TextPos End;
    };
    PutBack RangePutBack(const Engine& engine) const;
    [[nodiscard]] bool RestoreFirstLine(Engine& engine, const SelBlock& pasted) const;
    enum class EndRestored : u8 { Kept, Changed, Failed };
    EndRestored RestoreFirstLineEnd(Engine& engine, const SelBlock& pasted) const;

    EngineFragment fragment_;
    bool consent_;
    // The range's first line, when the range went on beyond it. The deletion kept the record of the range's last
    // line, and the insertion gives the first line that record's paragraph format and ends it with a paragraph end,
    // whatever break the fragment's first line had: both come back from here.
    struct FirstLine {
        Flags<LineFlag> End;
        Alignment Align = Alignment::Left;
        LineSpacing Spacing = LineSpacing::Single;
    };
    std::optional<FirstLine> firstLine_;
};

// A cut: the fragment went to the clipboard, so the record holds copies of both blocks. A block that could not be
// copied stays null, and the undo then answers false.
class UndoSelDeleteRecord : public UndoCutRecord {
public:
    UndoSelDeleteRecord(const SelBlock& range, const EngineFragment& fragment, bool consent)
        : UndoCutRecord(range, FragmentCopy(fragment), consent) {}

    UndoType Type() const override { return UndoType::SelectionCut; }

private:
    static EngineFragment FragmentCopy(const EngineFragment& fragment);
};
