// Giving text the current format: new characters take it as they are inserted.
#pragma once

#include "core/engine/engine.h"

// Gives the `count` characters just inserted at the caret column the current format: an existing run of that format
// grows, or a new run is made, and the line's height and DocHeight follow. False when a run cannot be allocated.
[[nodiscard]] bool RunInsertFormatted(Engine& engine, LineAddr line, u16 count);
