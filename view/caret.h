// The caret of the view beyond what core asks for: hiding it for good, and keeping it in the visible width.
#pragma once

#include "core/engine/engine.h"

// Destroys the window's caret, when it owns one.
void CaretRemove(Engine& engine);

// True when the caret lies in the visible width. Otherwise scrolls horizontally so that it does and answers false;
// the caller then repaints and brings the scroll bar in step.
bool ViewCaretVisible(EngineView& view);
