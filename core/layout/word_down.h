// The overflow of a line moving down: onto the start of the next line of its paragraph, or onto a continuation line
// made for it. The caret and the selection stay on the characters they stood at.
#pragma once

#include <optional>

#include "core/engine/engine.h"
#include "core/layout/break_param.h"

// Whether the overflow goes into a line that was put in front of the closing line, whose contents then change place
// with the fitted one so that the closing record stays the document's last line.
enum class Exchange : u8 { No, Yes };

struct Continuation {
    LineAddr Line;  // the line that takes the overflow
    Exchange Swap = Exchange::No;
};

// A new empty line after `line` for its overflow, with the paragraph's alignment, spacing, tab table, protection,
// visibility and line end, and its manual page break. Nothing when memory fails.
[[nodiscard]] std::optional<Continuation> LineInsertContinuation(Engine& engine, LineAddr line);

// Moves the characters from `param.Offset` to the end of `fitted` (whose index is `param.Line`) to the start of
// `next`. False when memory fails, with both lines as they were.
[[nodiscard]] bool TextWordDown(Engine& engine, BreakParam& param, LineAddr fitted, LineAddr next, Exchange swap);
