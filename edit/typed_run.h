// The run that a typed character joins: the run before the caret when it has the current format, else a new run of
// one character, which the parent hears of.
#pragma once

#include "core/engine/engine.h"
#include "include/integers.h"

// What the new run changed against the run before the caret, as notifications owed to the parent.
struct FormatChange {
    bool NewRun = false;
    bool Face = false;
    bool Size = false;
    bool Other = false;  // character set, font flags, attributes, colour or run type
};

// Fits the runs to one character typed at the caret column, before the text takes it. `replaces`: the character at
// the caret gives way to it, as in overwrite mode inside the text. False when a run cannot be had.
[[nodiscard]] bool TypedRunFit(Engine& engine, bool replaces, FormatChange& change);

// Sends what the change owes the parent. False when the window went away meanwhile.
bool TypedRunNotify(Engine& engine, const FormatChange& change);
