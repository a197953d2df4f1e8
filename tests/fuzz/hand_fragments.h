// Fragments built by hand, for the fuzzer's seeds: each has a line with a tab table, a line with a picture and an
// input field, and a last line that does not end its paragraph, in two fonts and two colours.
#pragma once

#include "tests/fuzz/fuzz_input.h"

// In the form that the writer of this version word used.
FuzzInput HandFragment(u32 version);

// In the oldest layout, which has no marker: two lines, of text and a tab.
FuzzInput LegacyFragment();
