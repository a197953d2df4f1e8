// The realisations of one font: a half for the screen and a half for the reference device, each with its metrics and
// the advance widths of the first 256 characters, so that most text is measured without asking GDI.
#pragma once

#include <windows.h>

#include <array>

#include "include/integers.h"

enum class FontSide : u8 { Screen, Device };

// The widths of these characters are kept in each half; the others are measured when asked for.
constexpr int kTabledCharacters = 256;

struct FontHalf {
    TEXTMETRICW Metrics;
    LOGFONTW Font;  // the half's description; a negative lfHeight is the character height in that half's pixels
    u32 Done;       // realised and measured
    std::array<u16, kTabledCharacters> Widths;

    bool IsDone() const { return Done != 0; }
};

// The size is what the document heap allocates for it.
struct FontRec {
    std::array<FontHalf, 2> Halves;
    // The screen description was given as such, in screen-fonts mode, and survives a change of device.
    u32 ExplicitScreen;

    FontHalf& Half(FontSide side) { return Halves[static_cast<size_t>(side)]; }
    const FontHalf& Half(FontSide side) const { return Halves[static_cast<size_t>(side)]; }
    FontHalf& Screen() { return Half(FontSide::Screen); }
    FontHalf& Device() { return Half(FontSide::Device); }
    const FontHalf& Screen() const { return Half(FontSide::Screen); }
    const FontHalf& Device() const { return Half(FontSide::Device); }
};
static_assert(sizeof(FontRec) == 1340);
