// The object that a frame stands around: the run at the caret and the size of its cell, as the frame's operations read
// it.
#pragma once

#include <optional>

#include "core/engine/engine.h"

struct FramedObject {
    RunType Type = RunType::Text;
    VHandle Record = VHandle::None;
    // The cell in screen pixels. A field's is as high as its line, and wide as its width on the screen.
    int Width = 0;
    int Ascent = 0;
    int Descent = 0;
    int LineAscent = 0;
    u16 FieldWidth = 0;  // a field's width on the reference device
};

// Pictures and the other objects always have a frame, input fields from id 10 on when their width applies, and
// nothing else.
std::optional<FramedObject> FramedObjectAtCaret(Engine& engine);

// The view y of the caret line's top: CaretY, or in free scrolling where the line stands under the first line shown,
// below the view when it is not shown.
int FrameBaseY(Engine& engine);

// How far the frame's top lies below the caret line's: a line taller than the object holds it on its baseline.
int FrameDrop(const FramedObject& object);
