// Full justification: the blanks of a justified line share out the room that its text leaves before the right
// indent. The document keeps the shares of one line at a time, the line prepared last.
#pragma once

#include "core/document/record_ref.h"
#include "core/engine/engine.h"

// Whether the line's blanks are spread: it is justified and does not end its paragraph.
bool LineIsSpread(const LineRec& line);

// Records every blank of the line but a last one, with its natural and its justified widths.
void LineJustifySpaces(Engine& engine, const LineRef& line);

// The record of the blank at `index`, when the table describes this line and holds one.
const JustifySpace* JustifiedBlank(const EngineDoc& doc, LineAddr line, u16 index);
