// Starting and ending selection mode, in which the selection ranges mean something.
#pragma once

#include "core/engine/engine.h"

// Ending it forgets the ranges behind the first and the consent to delete ranges unasked; it neither repaints nor
// notifies.
void SelectionSetMode(Engine& engine, bool on);
