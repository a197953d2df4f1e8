// Painting the document into the engine window: the three paths of WM_PAINT, and the reaction to WM_SIZE.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// WM_PAINT without a DC of the caller's and without a held one.
void PaintWindow(Engine& engine);
// WM_PAINT while an outside DC is held: draws on that DC.
void PaintHeldDC(Engine& engine);
// WM_PAINT with a DC in wParam: draws the whole client area into it.
void PaintToDC(Engine& engine, HDC dc);

// WM_SIZE: the visible text area takes the new client size.
void EngineSize(Engine& engine, UINT sizeType, int width, int height);

// Redraws every shown line from the first line shown, within `logical` (null: the whole view).
void ViewRedrawAll(Engine& engine, const RECT* logical);
