// Changing the data of a table field, which every run of its id shows: the lines that hold one are measured again.
#pragma once

#include <string_view>

#include "core/engine/engine.h"

// Stores `text` as the data of field `id` and lays out again every line that shows the field; the caret stays at
// its character. False without a table or an entry for the id, for text longer than a field holds, and when memory
// is refused; the document is then as it was.
[[nodiscard]] bool FieldDataSet(Engine& engine, u16 id, std::wstring_view text);
