// Where a fragment's scrap keeps the values that its reader believes: the counts and sizes of its header and each
// font entry's size and LOGFONTW, so that damage lands on them more often than chance alone would put it there.
#pragma once

#include <span>
#include <vector>

#include "include/integers.h"

// The offsets of those fields, in the layout that the scrap's first word and version word say; none past its end.
std::vector<u32> FragmentFields(std::span<const u8> scrap);
