// The caret put at the start or the end of the document or of its line, as the keys and the commands need it.
#pragma once

#include "core/document/record_ref.h"
#include "core/engine/engine.h"

struct CaretSnapshot;

// The columns the caret and a selection may reach on a line: the end mark of the document's last line is not one of
// them.
u16 ReachableLength(const LineRef& line);

// What placing the caret does with the format at the new place.
enum class TakeFormat : bool { No, Yes };

// The caret to the start of the first line, which becomes the first line shown. Neither repaints nor notifies.
void ViewCaretToStart(Engine& engine, TakeFormat format);

// The caret to the start of its line. Between the marks of marked text it goes behind the line's first opening mark,
// and stays where it is when the line holds none.
void ViewCaretToLineStart(Engine& engine);

// The caret to the end of the document: before the end mark of the last line, which is shown as low in the view as
// it can be. Neither repaints nor notifies.
void ViewCaretToEnd(Engine& engine);

// Whether moving to the line's end extends the selection.
enum class Extend : bool { No, Yes };

// The caret to the end of its line, before the end mark on the last line. Extending from a caret that has no
// selection yet starts one with the anchor at the caret, first pulled back to the line's end. The caller's `saved`
// caret, when given, takes the pulled-back column and x, so that the highlight starts where the selection does.
void CaretToLineEnd(Engine& engine, Extend extend, CaretSnapshot* saved = nullptr);
