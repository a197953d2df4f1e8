// How many characters a line may hold. A line's text lives in one heap block of fewer than 8192 characters; an
// insertion fills a line only up to 8175, so that the typing that follows still finds room.
#pragma once

#include "include/integers.h"

constexpr i32 kLineTextLimit = 8192;  // a line holds fewer characters than this
constexpr i32 kInsertFill = 8175;     // what an insertion lets a line reach

// Whether a line of this many characters can be stored. Callers add lengths in 32 bits before asking.
constexpr bool LineFits(i32 length) {
    return length < kLineTextLimit;
}
