// The caret's line and run brought into memory, and the end of an object edited in place at the caret.
#pragma once

#include "core/engine/engine.h"

// Locks the caret line's block and the block of the run under the caret once, which reads them back when they were
// swapped out and leaves them at hand for what follows.
void CaretRunLocate(Engine& engine);

// The caret landed on an object: its records brought in and the held notifications sent.
void CaretRunNotify(Engine& engine);

// Objects edited in place have no activation and no scrolling of their own: both only bring the caret's run in.
void ObjEditActivateHook(Engine& engine);
void ObjEditScrollHook(Engine& engine);

// Ends an object edit in place: the caret is made again and measured with the caret line, the parent hears of the
// format, and the window takes the focus. True also when no edit was open; false when the window went meanwhile.
[[nodiscard]] bool ViewEndPendingEdit(Engine& engine);

// Measures the caret line again after the format of the object at the caret changed, and takes the format at the
// caret.
void CaretLineRelayout(Engine& engine);
