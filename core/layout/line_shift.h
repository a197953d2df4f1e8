// The start of a line moving back up to the end of the line before it, as far as it fits there. A line that gives up
// all of its text is joined to the line before and goes; the caret and the selection stay on their characters.
#pragma once

#include <optional>

#include "core/engine/engine.h"
#include "core/layout/break_param.h"

struct ShiftResult {
    bool Done = false;  // false when memory failed, with both lines as they were
    // When the line went: the line that holds the joined text. It is the closing line when that one was emptied,
    // since the closing record stays the document's last line.
    std::optional<LineAddr> Joined;
};

// Moves the first `count` characters of `line` to the end of the line before it, whose index is `param.Line`.
[[nodiscard]] ShiftResult LineShiftText(Engine& engine, BreakParam& param, LineAddr line, u16 count);
