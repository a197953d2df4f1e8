// Switches of a view that do more than flip their bit: read-only mode, the caret kept in it, hidden lines and the gray
// background; and the cursor shown over the text.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// A read-only view has no current object, no selection and, unless it keeps one, no caret. Setting the mode it has
// already changes nothing.
void ViewSetReadOnly(Engine& engine, bool on);

// Whether a read-only view shows a caret.
void ViewSetReadOnlyCaret(Engine& engine, bool on);

// Shows or hides the hidden lines; a caret on a line that is no longer shown moves down to the next shown line.
void ViewSetShowHidden(Engine& engine, bool on);

// The flag follows bit 0 of `value`, the window class's background brush any non-zero value; the view is repainted
// with erase.
void ViewSetGrayBackground(Engine& engine, WPARAM value);

// Takes the cursor shown over the text and answers the one it replaces. While an object frame has replaced the class
// cursor, the new one is also what the frame gives back, and the one that the frame was to give back is answered.
HCURSOR ViewSetCursorHandle(Engine& engine, HCURSOR cursor);
