/*
 * A plain count decides how long the palette lives, so each acquire must be paired with one
 * release.
 */
#include "view/engine_palette.h"

#include "core/picture/picture_draw.h"

namespace {

struct SharedPalette {
    int Holders = 0;
    UniquePalette Palette;
};

SharedPalette shared;

}  // namespace

void EnginePaletteAcquire() {
    if (shared.Holders++ > 0) return;
    shared.Palette = PaletteCreateDefault();
}

void EnginePaletteRelease() {
    // With no holders this returns before the decrement, keeping the count from going negative.
    if (shared.Holders <= 0 || --shared.Holders > 0) return;
    shared.Palette.Reset();
}

HPALETTE EnginePalette() {
    return shared.Palette.Get();
}
