// The current format: taken from the text at the caret, and what changed in it reported to the parent.
#pragma once

#include "core/engine/engine.h"

// What the character at the caret may decide, when the caret stands before the end of its line.
enum class CaretCharacter : u8 { Ignore, Check };

// What the runs at the caret give the current format.
enum class CaretStyle : u8 { Take, Keep };

// Takes the run type, the format, the alignment and the spacing at the caret into the view, sizes the caret, and
// tells the parent what changed.
void CaretFormatUpdate(Engine& engine, CaretCharacter character, CaretStyle style);
