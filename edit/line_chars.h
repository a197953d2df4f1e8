// Characters put into a line's text buffer and taken out again, the runs left to the caller.
#pragma once

#include <string_view>

#include "core/engine/engine.h"

// Opens `count` characters at `offset`, the buffer grown to hold them; what the slot holds is for the caller to write.
// False, with the text as it was, when the buffer cannot grow or the line would reach its capacity.
[[nodiscard]] bool LineOpenText(Engine& engine, LineAddr at, u16 offset, u16 count);

void LineWriteText(Engine& engine, LineAddr at, u16 offset, std::wstring_view characters);

void LineFillText(Engine& engine, LineAddr at, u16 offset, u16 count, wchar_t character);

// Takes back what LineOpenText opened, when the runs could not follow.
void LineCloseText(Engine& engine, LineAddr at, u16 offset, u16 count);
