// The document's colour table. Runs name their colour by an index into it; nothing adds to it after a reset, so an
// index stays good for the document's life.
#pragma once

#include <windows.h>

#include <array>

#include "core/engine/engine.h"

// Red is the low byte of a COLORREF, so index 1 is blue and 5 is red. The half tones are 0x7F.
constexpr std::array<COLORREF, 16> kDefaultColors = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF, 0x00FFFF, 0xFFFFFF,
    0x7F0000, 0x7F7F00, 0x007F00, 0x7F007F, 0x00007F, 0x007F7F, 0x7F7F7F, 0xC0C0C0,
};

// Gives the table its sixteen default colours. False, with the table empty, when memory is refused.
[[nodiscard]] bool ColorTableReset(Engine& engine);
