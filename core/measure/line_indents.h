// A paragraph's tab table as measurement reads it, and the indents of a line taken from it. Positions are pixels of the
// reference device.
#pragma once

#include <span>

#include "core/document/records.h"
#include "core/engine/engine.h"
#include "core/memory/vmem.h"
#include "include/tab_table.h"

// A tab table, locked: a count byte, a zero byte and the stops in ascending order.
class TabTableView {
public:
    TabTableView() = default;
    TabTableView(VMemHeap& heap, VHandle table);

    // Empty for no table, and for one that cannot be locked.
    std::span<const TabStop> Stops() const;

private:
    VMemView<u8> bytes_;
};

struct Indents {
    int Left = 0;
    int Right = 0;  // the right edge of the text
    int FirstLine = 0;
};

// The markers of the table; without them, 0, the view's text width and 0.
Indents TabTableGetIndents(const EngineView& view, std::span<const TabStop> stops);

// Whether a line starts a paragraph, and so starts at the first-line indent. The first line follows the closing line,
// which ends a paragraph.
bool LineStartsParagraph(Engine& engine, const LineRec& line);

// Where a line's text starts on the device.
int LineStartIndent(Engine& engine, const LineRec& line, const Indents& indents);
