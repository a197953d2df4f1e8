// The starts of the pages that ranges have passed. The host prints a document one page per range, and each range
// would otherwise build every page before its own again; with the starts kept, a range begins at the nearest page
// start it knows, in the state the output had there, and prints exactly what it would have printed.
#pragma once

#include "core/engine/engine.h"
#include "include/print_blocks.h"

// The output has just begun the page of the page counter, at the top of the body.
void PageStartsRemember(Engine& engine);

// Moves the output of a range that was just started to the latest known page start at or before its first page.
// False when none is known for this document, printer and body.
bool PageStartsResume(Engine& engine, const PrintPageBlock& block);
