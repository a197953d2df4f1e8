// Damage done to a good input, drawn from a seeded generator so that a run can be repeated input by input.
#pragma once

#include <random>

#include "tests/fuzz/fuzz_input.h"

// The generator of input `index` of a run: it depends on the seed and the index alone, so a run that resumes after a
// crash makes the same inputs as one that never stopped.
std::mt19937 InputGenerator(u32 seed, u32 index);

// A copy of `input` with one to three kinds of damage: flipped bits, fields set to values at the edges of their
// width, blocks cut short or lengthened with junk, stretches doubled or dropped, a text block without its NUL or with
// fewer characters than the scrap counts, and a text block with no scrap beside it.
// Some edge values go to the `fields` of the scrap, offsets where a value starts that the reader believes.
FuzzInput Mutate(const FuzzInput& input, std::span<const u32> fields, std::mt19937& random);
