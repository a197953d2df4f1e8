// The brushes behind the text and behind input fields.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

struct Background {
    HBRUSH Brush = nullptr;  // the view or the system owns it; never the caller
    COLORREF Color = 0;
};

// A class brush may be a system colour's index plus one.
COLORREF ColorOfBrush(HBRUSH brush);

// What the parent answers to WM_CTLCOLOREDIT, or the class brush; shown in the DC's nearest colour.
Background ViewGetBackground(Engine& engine, HDC dc);

// Behind input fields, when they have a background of their own.
Background ViewGetBackgroundEx(Engine& engine, HDC dc);

// The field background of WLM_SETFIELDBACKCOLOR, in the window DC's nearest colour.
void ViewSetFieldBackground(Engine& engine, COLORREF color);

// Deletes the brushes that the view made for itself.
void ViewDeleteBrushes(EngineView& view);
