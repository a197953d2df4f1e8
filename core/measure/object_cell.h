// The cell that a picture or an object takes in its line: the head of every object record, and then, in the records
// of pictures and objects, the height above and below the baseline in screen pixels.
#pragma once

#include "core/engine/engine.h"

#pragma pack(push, 2)
struct ObjectCell {
    ObjectHead Head;
    u16 Ascent;
    u16 Descent;
};
#pragma pack(pop)
static_assert(sizeof(ObjectCell) == 10);

// Zero for a run without an object record, or one that cannot be read. Only the head is read of records that end
// after it.
ObjectCell ObjectCellOf(Engine& engine, const RunRec& run);
