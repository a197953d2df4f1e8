// Where the text area lies in its window, the device context that the view paints into, and the bitmap behind the
// text.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// Whether a change of the view's place or background is shown at once.
enum class Show : bool { Later, Now };

// Moves the viewport origin of the painting DC to (x, y) and lets the visible text area end at the client area's
// edges. Nothing while a field is edited in place or an edit is pending.
void ViewSetOrigin(Engine& engine, Show show, int x, int y);

// Paints into `dc` from now on, or into the window's own DC for null, at the origin the window's own DC has.
void ViewSetPaintDC(Engine& engine, HDC dc);

// Tiles a copy of the bitmap behind the text, or nothing for null; the caller keeps its own.
void ViewSetBackBitmap(Engine& engine, HBITMAP bitmap);
