// The screen fonts of one paint: made once for each font index the paint meets, so that a line of alternating formats
// does not make a font for every run. None outlives the paint.
#pragma once

#include <windows.h>

#include <array>

#include "base/gdi.h"
#include "core/engine/engine.h"

class PaintFonts {
public:
    explicit PaintFonts(Engine& engine) : engine_(engine) {}

    // The screen font of the entry; null when the entry cannot be read. Good until the paint ends.
    HFONT Of(u16 index);

private:
    struct Slot {
        u16 Index = 0;
        UniqueFont Font;
    };
    // Enough for the formats of a screenful of text; past it the oldest font goes.
    static constexpr size_t kSlots = 8;

    Engine& engine_;
    std::array<Slot, kSlots> slots_;
    size_t used_ = 0;
    size_t oldest_ = 0;
};
