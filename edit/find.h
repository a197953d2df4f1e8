// Find: searching the document line by line for a text, forward or backward, and selecting the hit.
#pragma once

#include "core/engine/engine.h"
#include "include/find_options.h"

// Searches from the caret or from an edge of the document, as the FindOption bits of `options` say, selects the hit
// with the caret at its start and keeps its line, column and length in the engine's FindContext. False, with the caret
// and the selection as they were, when there is no hit, while a field or an object is edited in place, when the
// pattern is null or empty, and when memory is refused (the parent is then told).
[[nodiscard]] bool FindText(Engine& engine, u8 options, const wchar_t* pattern);
