// The mouse: placing the caret, extending and drag-selecting, double clicks.
#pragma once

#include "core/engine/engine.h"

void MouseButtonDown(Engine& engine, int x, int y);
void MouseMove(Engine& engine, WPARAM keys, int x, int y);
void MouseButtonUp(Engine& engine);
void MouseDoubleClick(Engine& engine, int x, int y);
