// Tab stops and indent markers of paragraphs: adding, deleting and moving stops, moving the indents and replacing a
// paragraph's whole table, for the caret paragraph or every paragraph of the selection.
#pragma once

#include <span>

#include "base/flags.h"
#include "core/engine/engine.h"
#include "core/measure/line_indents.h"
#include "core/memory/vmem.h"
#include "include/tab_table.h"

enum class ParaRequestFlag : u8 {
    InUnits = 1 << 0,       // the position is in document units, else in pixels of the reference device
    Relayout = 1 << 1,      // lay out again and repaint after the change
    AreaChecks = 1 << 2,    // an addition respects the text areas and column markers
    BlockInUnits = 1 << 3,  // a block's pixel positions are taken from its document units
};

// What the paragraph walk hands, unchanged, to each call of a paragraph operation.
struct ParaRequest {
    i32 Position = 0;  // kNoTabPosition: at the caret
    TabKind Kind = TabKind::Left;
    Flags<ParaRequestFlag> Options;
    u16 Index = 0;  // out: where a stop went in, or the entry that refused it
    const ParaTabBlock* Block = nullptr;
    TabMoveRecord* Move = nullptr;
    IndentMoveRecord* Indent = nullptr;
};

// Works on the paragraph of the view's current line.
using ParaOperation = LRESULT (*)(Engine& engine, ParaRequest& request);

// Calls the operation for every paragraph of the selection, the caret paragraph last; answers its last answer.
LRESULT SelectionForEachParagraph(Engine& engine, ParaOperation operation, ParaRequest& request);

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

// A new allocation holding the table's count byte, zero byte and stops. Empty when memory is refused.
UniqueVMem TabTableCopy(VMemHeap& heap, VHandle table);

// The table that a copy of the line takes along: None without one; the line's own handle when it holds fewer than two
// entries, so the caller frees only a handle that differs; else a new table without the text area's bounds, None when
// nothing is left of it.
VHandle LineCopyTabTable(Engine& engine, const LineRec& line);

// Sets the default tab width; 0 means 1500 units.
void ViewSetDefaultTab(Engine& engine, u16 units);
