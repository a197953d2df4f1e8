// Invalidating and clipping in the view's logical units, which the viewport origin of the window's own DC shifts.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "core/upcalls.h"

// Clips the DC to the rectangle, the visible text without one. The view keeps the region for next time.
void ViewSetClipRect(HDC dc, EngineView& view, const RECT* logical);

POINT ViewDPtoLP(const Engine& engine, POINT device);
bool ViewPtInTextRect(const Engine& engine, POINT device);

// Where the message being handled happened, in logical client coordinates.
POINT ViewGetMessagePosLP(const Engine& engine);
