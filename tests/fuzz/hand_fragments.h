// Fragments built by hand, for the fuzzer's seeds: each has a line with a tab table, a line of text and objects, and
// a last line that does not end its paragraph, in two fonts and two colours.
#pragma once

#include "tests/fuzz/fuzz_input.h"

// What the middle line holds besides its text.
enum class HandObjects {
    None,
    Drawn,     // line graphics with two segments, and an object
    Pictured,  // a bitmap picture and an input field
};

// In the form that the writer of this version word used.
FuzzInput HandFragment(u32 version, HandObjects objects);

// In the oldest layout, which has no marker: two lines, of text and a tab.
FuzzInput LegacyFragment();
