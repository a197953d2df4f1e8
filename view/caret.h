// The caret of the view beyond what core asks for.
#pragma once

#include "core/engine/engine.h"

// Destroys the window's caret, when it owns one.
void CaretRemove(Engine& engine);

// Takes a shown object frame down, and shows the caret that the frame stood in for.
void CaretFrameTakeDown(Engine& engine);

// Moves a shown object frame by as much as its object moved on the screen.
void CaretFrameMove(EngineView& view, int dx, int dy);
