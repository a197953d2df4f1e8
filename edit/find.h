// Find: searching the document line by line for a text, forward or backward, and selecting the hit.
#pragma once

#include "core/engine/engine.h"
#include "include/find_options.h"

// Selects the hit and answers true; false when there is none, the view is locked, or the pattern is null or empty.
[[nodiscard]] bool FindText(Engine& engine, u8 options, const wchar_t* pattern);
