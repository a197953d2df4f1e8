// The stored places that name a line by its index and a column: the caret and both ends of every selection range.
// While layout moves text between lines, each is kept on the character it stood at.
#pragma once

#include "core/engine/engine.h"
#include "core/layout/break_param.h"

// Calls `shift(line, column)` for both ends of every range of the selection.
template <typename Shift>
void ForEachSelectionEnd(Engine& engine, Shift shift) {
    for (SelBlock* block = &engine.Selection; block; block = block->Next) {
        shift(block->AnchorLine, block->AnchorColumn);
        shift(block->EndLine, block->EndColumn);
    }
}

// The caret moved down past a line of `passed` pixels onto one of `reached`: it is drawn lower, unless the line it
// reached would then end below the visible text, which CaretPushed notes instead.
void CaretMovedDown(EngineView& view, BreakParam& param, u16 passed, u16 reached);

// The caret moved up onto a line of `height` pixels: it is drawn higher as far as the view allows.
void CaretMovedUp(EngineView& view, u16 height);

// Exchanges everything but the links of two line records, so that a record keeps its place in the ring while its
// contents move. The closing line stays the closing line that way.
void LineExchangeContents(Engine& engine, LineAddr first, LineAddr second);
