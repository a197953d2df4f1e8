// What a search remembers between its steps. The view-state stack saves and restores it with the view.
#pragma once

#include <array>

#include "include/integers.h"

struct FindContext {
    // Room for compiled patterns. Nothing fills it, but it is kept with the rest.
    std::array<std::array<u8, 512>, 3> PatternTables{};
    std::array<u32, 3> PatternValues{};
    u32 HitLine = 0;  // also the line counter while a search runs
    u16 HitLength = 0;
    u16 HitColumn = 0;
};
