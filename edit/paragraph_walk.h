// Applying a paragraph operation to the caret paragraph, or to every paragraph of the selection.
#pragma once

#include "base/flags.h"
#include "core/engine/engine.h"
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

// The view takes the caret paragraph's new table as the one the ruler knows, unless the ruler still waits for its
// first report.
void ViewKeepCaretTable(EngineView& view, VHandle table);
