// The scroll bars' messages, in the caret mode and in the free-scroll mode, and the settings that steer scrolling.
#pragma once

#include "core/engine/engine.h"

void ViewScrollVert(Engine& engine, int code, int thumb);
void ViewFreeScrollVert(Engine& engine, int code, int thumb);
void ViewScrollHorz(Engine& engine, int code, int thumb);
void ViewFreeScrollHorz(Engine& engine, int code, int thumb);

// The horizontal scroll offset set from outside: the caret keeps its place on the screen.
void ViewSetHScroll(Engine& engine, i32 offset);
void ViewSetFreeScroll(Engine& engine, bool on);
