// The tab table that a fragment's line record brings: rebuilt for the document's reference device, and shared by
// the lines of the paragraph it ends.
#pragma once

#include "core/engine/engine.h"
#include "core/memory/vmem.h"
#include "edit/fragment/fragment_layout.h"

// The record's table as a new table of the document. Short entries get their unit positions, and a left indent
// without a first-line indent gets one at its place. Pixel positions are scaled from the writer's resolution to the
// device's unless the writer's is 0. Empty when the record has no stops or memory is refused.
UniqueVMem FragmentTabTable(Engine& engine, const FragmentLine& line, const RecordForm& form, u16 writerResolution);

// Gives `table` to the line and to the lines of its paragraph before it that share their paragraph's table, and
// frees the table they gave up once no line is left holding it.
void FragmentShareTabTable(Engine& engine, LineAddr at, UniqueVMem table);
