// A manual page break after the caret line, put in or taken out.
#pragma once

#include "core/engine/engine.h"

// Toggles the break, lays the caret line's height out again and repaints from it. Answers whether the line now
// carries a manual break. A manual break takes the place of an automatic one at the same line without a new page.
bool LineTogglePageBreak(Engine& engine);
