// Changing the data of a table field, which every run of its id shows: the lines that hold one are measured again.
#pragma once

#include <string_view>

#include "core/engine/engine.h"

// Stores `text` as the data of field `id` and lays out again every line that shows the field; the caret stays at
// its character. False without a table or an entry for the id, for text longer than a field holds, and when memory
// is refused; the document is then as it was.
[[nodiscard]] bool FieldDataSet(Engine& engine, u16 id, std::wstring_view text);

// The same for a field that no line but the caret line shows yet, as one just made with an id of its own: only that
// line is measured again, so that building a document of many fields does not walk it once for each.
[[nodiscard]] bool FieldDataSetOnCaretLine(Engine& engine, u16 id, std::wstring_view text);
