// The items of printed output: the record buffer, the records built from the runs of a line, and the drawing of each.
//
// The buffer is one movable global block in the print state, locked while it exists, reused from item to item. Text
// records grow it by their characters; their advance widths lie in the document's work array, which stays locked
// until the next item releases it.
#pragma once

#include "core/document/record_ref.h"
#include "core/engine/engine.h"
#include "include/page_record.h"

// A new buffer of an empty record that carries the output DC, the body and the y of the output; the previous one is
// freed. Null when memory is refused.
PageRecord* PrintRecordMake(Engine& engine);
// The current record, null without one.
PageRecord* PrintRecordCurrent(Engine& engine);
void PrintRecordFree(Engine& engine);
// Gives up the advance widths that the current record holds.
void PrintRecordReleaseAdvances(Engine& engine);

// A new record of the run at the output's place in the line being output: its type, width, height, y offset and
// content, and its x within the line. The characters output so far move on. Null when memory is refused.
PageRecord* RecordBuildRun(Engine& engine, const LineRef& line, const RunRef& run);

// Draws a record of text, a picture or line graphics; nothing for the others.
void RecordDrawItem(Engine& engine, PageRecord& record);
