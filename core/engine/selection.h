// The selection: ranges of text between an anchor and the end where the caret is.
#pragma once

#include "include/integers.h"

// A place in the text: a line's index and a column in it. A column may lie past the end of the line's text.
struct TextPos {
    u32 Line = 0;
    u16 Column = 0;

    constexpr bool operator==(const TextPos&) const = default;
    constexpr bool operator<(const TextPos& other) const {
        return Line != other.Line ? Line < other.Line : Column < other.Column;
    }
};

// One range. Its ends are not ordered: the anchor may lie after the end. It means something only while the view's
// selection flag is set.
struct SelBlock {
    u16 AnchorColumn = 0;
    u32 AnchorLine = 0;
    u16 EndColumn = 0;
    u32 EndLine = 0;
    SelBlock* Next = nullptr;  // further ranges are host blocks; nothing makes one, but every walk allows for them

    constexpr TextPos Anchor() const { return {AnchorLine, AnchorColumn}; }
    constexpr TextPos End() const { return {EndLine, EndColumn}; }
    constexpr bool RunsBackward() const { return End() < Anchor(); }
    constexpr TextPos First() const { return RunsBackward() ? End() : Anchor(); }
    constexpr TextPos Last() const { return RunsBackward() ? Anchor() : End(); }
};
