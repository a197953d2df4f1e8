// Cutting a line in two at a column, as a line break does: the record-level half of Enter.
//
// The new record goes in front and takes the text before the column; the old record keeps the rest, its page breaks,
// its paragraph extra data and, on the closing line, the end mark.
#pragma once

#include <optional>

#include "core/engine/engine.h"

struct SplitRequest {
    u16 Column = 0;
    bool ParagraphEnd = true;  // false: the first part ends in a line break inside the paragraph
    bool CarryTabs = true;     // the second part and the rest of the paragraph get a copy of the tab table
};

struct SplitOutcome {
    LineAddr FirstPart;
    u16 OldHeight = 0;  // of the line before the split
    u16 FirstHeight = 0;
    u16 SecondHeight = 0;
    bool KindContinuing = false;  // the line was an opening paragraph's last line, or is one now
};

// Adds the height changes to DocHeight; the caller counts the line and moves the caret. Nothing, with the line as it
// was, when a record, a text buffer or a run cannot be had.
std::optional<SplitOutcome> LineSplit(Engine& engine, LineAddr line, const SplitRequest& request);
