// What follows typed characters once no more are waiting: the paragraph laid out again, pagination told, and the
// caret kept in view with as small a repaint as the change allows.
#pragma once

#include "core/engine/engine.h"

// The view as the typing found it.
struct TypingStart {
    u32 CaretLine = 0;
    u32 LineCount = 0;
    i32 HScrollOffset = 0;
    u16 LineHeight = 0;  // of the caret line
};

TypingStart TypingStartOf(Engine& engine);

// False when the re-layout failed.
[[nodiscard]] bool TypingLayOut(Engine& engine, const TypingStart& start);

// Scrolls sideways by what the caret passes the visible width by, the caret keeping its place in the text.
void ScrollCaretIntoWidth(Engine& engine);
