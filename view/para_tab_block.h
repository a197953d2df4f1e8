// A paragraph's tab stops and indents as the ruler, the tab bar and the dialogs take them: a ParaTabBlock.
#pragma once

#include "base/global_memory.h"
#include "core/engine/engine.h"
#include "include/tab_table.h"

// A tab table in the document heap: a count and a zero byte, then the stops in ascending order of their pixels.
struct TabTableHead {
    u8 Count;
    u8 Zero;
};

// The stops of a locked table, no more than the table holds.
inline std::span<TabStop> TabStopsOf(const VMemView<TabTableHead>& table) {
    const std::span<TabStop> stops = table.Trailing<TabStop>();
    return table ? stops.first(std::min<size_t>(table->Count, stops.size())) : stops;
}

// The block of the line's paragraph in a new global block. It always holds the three indent markers: a table
// without them gets the left and first-line indents at 0 before its stops and the right indent at the text width
// after them. Null when memory is refused.
UniqueGlobal ParaBuildTabBlock(Engine& engine, const LineRec& line);
