// Laying the whole document out again, and turning the ends of all its lines into paragraph ends or soft wraps.
#pragma once

#include "core/engine/engine.h"

// Wraps every line again from the document's start, whether or not word wrap is on, and puts the caret at the start.
// Nothing unless the document is ready, unlocked and no edit is pending. A failed layout leaves the document not
// ready and tells the parent.
void DocReformatAll(Engine& engine);

// How DocMarkAllLines ends the lines.
enum class LineEnds : bool { SoftWraps, Paragraphs };

// Every line but the last ends a paragraph, or wraps into the next line; the document is marked modified.
void DocMarkAllLines(Engine& engine, LineEnds ends);
