// Telling the parent and the scroll bars that an edit or a caret move scrolled the view sideways.
#pragma once

#include "core/engine/engine.h"

// When the horizontal offset is no longer `oldOffset`: WLN_HSCROLLED with the change and the visible width, and the
// scroll bar brought in step. False when the window went meanwhile.
[[nodiscard]] bool NotifyHScrolled(Engine& engine, i32 oldOffset);
