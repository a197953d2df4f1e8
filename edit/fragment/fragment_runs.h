// The runs of one line record of a fragment, put into a line of the document at the caret column: their characters
// from the fragment's text, their formats through the maps, and the records of the objects they carry.
#pragma once

#include "core/engine/engine.h"
#include "edit/fragment/fragment_layout.h"
#include "edit/fragment/fragment_maps.h"

// What a paste reads from, in the order of its line records.
struct FragmentSource {
    const FragmentHeader& Header;
    const FragmentMaps& Maps;
    ByteReader Scrap;
    FragmentText Text;
};

struct LoadedRuns {
    bool Ok = false;
    // Marked text came without the opening mark in front of it, and went in as plain text.
    bool MarkedDemoted = false;
};

// The runs of a record of the current layout, or of a version whose run records the header's form says are as wide.
// The current run type and format are left as the last run made them; the caret column ends behind the runs.
LoadedRuns ClipFragmentLoadRun(Engine& engine, FragmentSource& source, LineAddr target, const FragmentLine& line);

// The same for the 11-byte run records of the oldest versions, which carry no embedded objects; the reader of the
// header already took their narrower form apart.
LoadedRuns ClipFragmentLoadRunOld(Engine& engine, FragmentSource& source, LineAddr target, const FragmentLine& line);

// The same for a record of the legacy layout, whose attribute bytes name one of four font slots, and whose styles
// take the style variant of that font.
LoadedRuns FragmentCopyRuns(Engine& engine, FragmentSource& source, LineAddr target, const FragmentLine& line);
