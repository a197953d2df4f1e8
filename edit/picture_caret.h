// The picture at the caret: the run that holds the caret column of the caret line, when it is a picture run. Sizes
// and offsets are asked for and given in document units, and kept in screen pixels.
#pragma once

#include "core/engine/engine.h"
#include "core/picture/picture_obj.h"

// What the getters answer when the caret is not on a picture.
constexpr u32 kNoPictureSize = 0x80008000;

// Each setter answers false, changing nothing, when the caret is not on a picture or the value does not fit.
[[nodiscard]] bool PictCaretSetScaleMode(Engine& engine, u16 mode);
// -1 when the caret is not on a picture.
int PictCaretGetScaleMode(Engine& engine);

// The new height is shared between ascent and descent as they were shared before.
[[nodiscard]] bool PictCaretResize(Engine& engine, int width, int height);
[[nodiscard]] bool PictCaretSetCrop(Engine& engine, int x, int y);

// MAKELONG(width, ascent + descent) and MAKELONG(x, y).
u32 PictCaretGetSize(Engine& engine);
u32 PictCaretGetCrop(Engine& engine);
