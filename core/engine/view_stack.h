// Saved view states: the caret, scrolling, the current format, the selection and the search, pushed and popped whole.
#pragma once

#include "core/engine/engine.h"
#include "core/engine/saved_view.h"

// Nothing is saved when memory is refused.
void ViewStackPush(Engine& engine);

// Restores the last state pushed, if any, finding its lines again by index within the document as it is now.
void ViewStackPop(Engine& engine);
