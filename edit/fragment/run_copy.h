// The runs of one line's part: a record for each run that the part touches, cut to the part, and its characters.
#pragma once

#include <span>

#include "core/engine/engine.h"
#include "edit/fragment/span_writer.h"

struct CopiedRuns {
    bool Ok = false;
    u16 Dropped = 0;  // marks of marked text left out, which the line's character count does not include
};

// Copies the runs over the columns `from` to `to` of `line`, whose text is `chars`. Without a scrap only the
// characters are written. The part holds at least one record: an empty part its first run's, with no characters.
CopiedRuns RunsCopy(Engine& engine, const LineRec& line, std::span<const wchar_t> chars, u16 from, u16 to,
                    ScrapWriter* scrap, TextWriter& text);
