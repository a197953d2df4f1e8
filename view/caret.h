// The caret of the view beyond what core asks for.
#pragma once

#include "core/engine/engine.h"

// Destroys the window's caret, when it owns one.
void CaretRemove(Engine& engine);
