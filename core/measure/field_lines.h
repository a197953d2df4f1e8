// How many lines the value of an input field takes: one, unless the field is multi-line, when its text is wrapped at
// the field's width and counted.
#pragma once

#include "core/engine/engine.h"

struct FieldLines {
    CharFormat Format;  // the field's own format, from its record
    int Lines = 1;
};

// Counts the lines of a field run's value and keeps the count in its record.
FieldLines FieldLineCount(Engine& engine, const RunRec& run);
