// Switches of a view that do more than flip their bit: read-only mode, the caret kept in it, and hidden lines.
#pragma once

#include "core/engine/engine.h"

// A read-only view has no current object, no selection and, unless it keeps one, no caret. Setting the mode it has
// already changes nothing.
void ViewSetReadOnly(Engine& engine, bool on);

// Whether a read-only view shows a caret.
void ViewSetReadOnlyCaret(Engine& engine, bool on);

// Shows or hides the hidden lines; a caret on a line that is no longer shown moves down to the next shown line.
void ViewSetShowHidden(Engine& engine, bool on);
