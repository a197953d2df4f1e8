// Tab stops and indent markers of paragraphs: adding, deleting and moving stops, moving the indents and replacing a
// paragraph's whole table. SelectionForEachParagraph applies each to every paragraph of the selection.
#pragma once

#include <span>

#include "core/engine/engine.h"
#include "core/measure/line_indents.h"
#include "core/memory/vmem.h"
#include "edit/paragraph_walk.h"
#include "include/tab_table.h"

// The paragraph operations. Adding answers the new stop's pixel position or kNoTabPosition; the others 1 or 0.
LRESULT ParaAddTab(Engine& engine, ParaRequest& request);
LRESULT ParaDeleteTab(Engine& engine, ParaRequest& request);
LRESULT ParaMoveTab(Engine& engine, ParaRequest& request);
LRESULT ParaMoveIndent(Engine& engine, ParaRequest& request);
LRESULT ParaSetTabs(Engine& engine, ParaRequest& request);

// Moves one indent marker of the caret paragraph, adding the three markers when it lacks the one asked for.
bool ParaSetIndent(Engine& engine, IndentMoveRecord& record);

// Gives every line of the caret paragraph the table (None: no table).
bool LineReplaceTabTable(Engine& engine, VHandle table, bool relayout);

enum class ColumnRule : bool { Ignore, Refuse };

// Moves a stop to its place in the order, taking the new positions. False when a column marker may not pass another.
bool TabTableMoveStop(std::span<TabStop> stops, size_t index, i32 newPixels, i32 newUnits, ColumnRule rule);

// The indent markers in document units; without them, 0, the view's text width and 0.
Indents TabTableGetIndentUnits(Engine& engine, std::span<const TabStop> stops);

// A new table holding the stops. Empty when memory is refused.
UniqueVMem TabTableMake(Engine& engine, std::span<const TabStop> stops);

// A new allocation holding the table's count byte, zero byte and stops. Empty when memory is refused.
UniqueVMem TabTableCopy(VMemHeap& heap, VHandle table);

// The table that a copy of the line takes along: None without one; the line's own handle when it holds fewer than two
// entries, so the caller frees only a handle that differs; else a new table without the text area's bounds, None when
// nothing is left of it.
VHandle LineCopyTabTable(Engine& engine, const LineRec& line);

// Sets the default tab width; 0 means 1500 units.
void ViewSetDefaultTab(Engine& engine, u16 units);
