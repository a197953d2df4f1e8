// The mouse over a shown object frame: a handle taken with the button, its outline following the pointer, and the
// frame given to the object when the button comes up.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "edit/obj_frame.h"

// The frame after its handle was dragged to `at`, the point with the grab offset added, or for the centre moved by
// `moved`. No edge comes closer to the one across from it than a handle is wide.
RECT FrameDragged(RECT frame, FrameHit hit, POINT at, POINT moved);

// A click while a frame is shown, at a logical point. True when the frame took it and the click goes no further; a
// click away from the frame takes the frame away and goes on.
bool MouseFrameButtonDown(Engine& engine, POINT point);
// True when a frame is shown, which takes the move: without a button it only notes the handle under the pointer.
bool MouseFrameMove(Engine& engine, WPARAM keys, POINT point);
// A handle that was being dragged gives the object the frame's new place and size.
void MouseFrameButtonUp(Engine& engine);
