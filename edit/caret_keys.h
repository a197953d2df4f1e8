// The arrow keys and the page keys: the caret through the line chain, kept inside the document and the view, the
// selection extended while Shift is down and ended otherwise.
#pragma once

#include "core/engine/engine.h"
#include "edit/selection_highlight.h"

// Left and Right: false when an edit in place could not be ended.
[[nodiscard]] bool CaretLeft(Engine& engine, CaretSnapshot& before);
[[nodiscard]] bool CaretRight(Engine& engine, CaretSnapshot& before);

// Up and Down: true when the caret moved and the view did not scroll; false when it scrolled, when the caret stood on
// the first or last line already, or when an edit in place could not be ended. The scroll bar repeats them while they
// answer true.
[[nodiscard]] bool CaretLineUp(Engine& engine, CaretSnapshot& before);
[[nodiscard]] bool CaretLineDown(Engine& engine, CaretSnapshot& before);

void CaretPageUp(Engine& engine, CaretSnapshot& before);
void CaretPageDown(Engine& engine, CaretSnapshot& before);

// The caret as it stands, for a move that starts now.
CaretSnapshot CaretSnapshotTake(const EngineView& view);
