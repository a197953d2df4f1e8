// The paragraph data that a line may carry for the parent (line flag HasExtra), offered to the parent as a text.
#pragma once

#include "base/global_memory.h"
#include "core/document/line_walks.h"
#include "core/engine/engine.h"

struct ExtraText {
    UniqueGlobal Block;
    size_t Length = 0;  // with the terminator
};

// A copy of the line's data as a zero-terminated text; no block without data or memory.
ExtraText ParaExtraText(Engine& engine, LineAddr at);

// Whether the parent is asked for an answer (WLN_PAGINATERUNQUERY) or only told (WLN_PAGINATERUNTEXT).
enum class ExtraNotice : u8 { Query, Tell };

// Hands the parent a copy of the line's data as a zero-terminated text, freed again afterwards. The parent's answer
// to a query; 0 for a line without data, and when the copy cannot be made.
LRESULT ParaExtraNotify(Engine& engine, const LinePlace& line, ExtraNotice notice);
