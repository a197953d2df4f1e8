// The lines of a checked fragment put in at the caret: the caret line split where the paste needs room, the first
// record behind the caret, the last in front of what followed it, and lines of their own for those between.
#pragma once

#include "core/engine/engine.h"
#include "edit/fragment/fragment_check.h"
#include "edit/fragment/fragment_runs.h"

// The caret and the current format as the paste found them; the caret goes back there, before the pasted text.
struct PasteStart {
    u16 Column = 0;
    i32 X = 0;
    u32 Line = 0;
    RunType Type = RunType::Text;
    CharFormat Format;
};

PasteStart PasteStartOf(const EngineView& view);

// Inserts every record and leaves the head of the selection spanning the pasted range, and the caret line on the
// line where the paste begins. False when memory ran out; the lines made so far stay.
[[nodiscard]] bool FragmentPlaceLines(Engine& engine, FragmentSource& source, const FragmentShape& shape,
                                      const PasteStart& start);

// The caret and the format back where the paste began.
void PasteRestoreCaret(EngineView& view, const PasteStart& start);
