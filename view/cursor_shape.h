// The mouse cursor over an engine window: chosen for the point, and set as the window's class cursor.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// What lies under the point: text, or nothing that asks for a cursor of its own.
enum class CursorHit : bool { Other, Text };

// Over a shown object frame the handle under the mouse chooses the cursor. Read-only views and input mode show the
// arrow, or the cursor that WLM_SETMOUSECURSOR gave; text shows the text cursor.
void ViewUpdateCursorShape(Engine& engine, CursorHit hit);
