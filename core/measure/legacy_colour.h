// Colour indexes of old documents and fragments, whose first colours stood in another order.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "include/integers.h"

// Old index, new index; the others stay.
constexpr std::array<std::pair<u8, u8>, 6> kLegacyColours{{{1, 5}, {2, 6}, {4, 2}, {5, 1}, {6, 4}, {7, 14}}};

// Rewrites the index in place.
inline void MapLegacyCode(u8& index) {
    const auto found = std::ranges::find(kLegacyColours, index, &std::pair<u8, u8>::first);
    if (found != kLegacyColours.end()) index = found->second;
}
