// The creation block that an object's shadow attributes stand for.
#pragma once

#include "standin/machine/machine.h"

// What was never set is off, but for word wrap, visible fields, white backgrounds and some undo.
RtcCreateBlock BuildCreationBlock(const VmObject& object);
