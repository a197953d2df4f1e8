// Native files before version 1.14: their own records for lines, runs, fonts and objects, read over the same state
// and into the same document records as the current version's.
#pragma once

#include "formats/native/native_read_state.h"

// Reads the rest of an old file, whose header the stream is past. 0, or 0x1FFFF with what was read left in place.
ReadResult NativeDocReadOld(NativeReadState& state);
