// Keeping the ranges chained behind the first one in step: their order, and their lines after a deletion.
#pragma once

#include "core/engine/selection.h"

// Orders the chain by anchor line, lowest first; ranges on the same anchor line keep their order. The head stays
// where it is, so it takes the contents of a range that must come before it.
void SelectionListSort(SelBlock& head);

// After the head's range was deleted: the ranges that start below the head's anchor line move up by as many lines as
// the head spanned.
void SelectionListShiftDown(SelBlock& head);
