// Selecting from the caret to a place nearby, and reading how far a selection reaches.
#pragma once

#include <optional>

#include "core/engine/engine.h"

// Drops the selection, then selects from the caret to `column` of the line `lines` away from the caret line. On the
// caret line `column` is a signed distance from the caret; above it, a signed distance from the target line's end;
// below it, a column. The caret stays; the anchor goes to the target. (0, 0) only drops the selection. False in
// read-only mode without a caret and when the target lies outside the document or, on the caret line, outside the
// line's text.
[[nodiscard]] bool SelectionExtendTo(Engine& engine, i16 column, i32 lines);

// Selects the word around the caret, with one blank behind it, and puts the caret at its end. False, changing
// nothing, in read-only mode without a caret and when the caret stands at or past the line's end or on no character of
// a word.
[[nodiscard]] bool SelectWordAtCaret(Engine& engine);

// How far a selection reaches: over several lines, the lines between its ends and the column of the later end; on one
// line no lines and the distance of the columns.
struct SelExtent {
    u32 Column = 0;
    u32 Lines = 0;
    constexpr bool operator==(const SelExtent&) const = default;
};

// Nothing without a selection.
std::optional<SelExtent> SelectionGetRange(const EngineView& view, const SelBlock& selection);
