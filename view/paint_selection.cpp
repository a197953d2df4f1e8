// The selection drawn over a painted line: each block that covers the line inverts its part of it.
#include <algorithm>

#include "core/measure/line_position.h"
#include "edit/selection_highlight.h"
#include "view/paint_line.h"

namespace {

struct ColumnSpan {
    u16 From = 0;
    u16 To = 0;
    bool OpenEnd = false;  // the selection goes on past the line's end
};

ColumnSpan SpanOnLine(const SelBlock& block, u32 index, u16 count) {
    const TextPos first = block.First();
    const TextPos last = block.Last();
    if (first.Line == last.Line) return {first.Column, last.Column, false};
    if (index == first.Line) return {first.Column, count, true};
    if (index == last.Line) return {0, last.Column, false};
    return {0, count, true};
}

}  // namespace

void DrawSelectionInLine(Engine& engine, HDC dc, const RECT& band, const LineRef& line, u32 index) {
    for (const SelBlock* block = &engine.Selection; block; block = block->Next) {
        if (index < block->First().Line || index > block->Last().Line) continue;
        const ColumnSpan span = SpanOnLine(*block, index, line->Count);
        int left = LineCharToX(engine, line, span.From);
        int right = LineCharToX(engine, line, span.To);
        // An empty line that the selection passes shows a small block.
        if (span.OpenEnd && right <= left && line->Count == 0) right = left + SelRunExtent(engine, *line);
        if (right <= 0) continue;
        left = std::clamp<int>(left, band.left, band.right);
        right = std::clamp<int>(right, band.left, band.right);
        const RECT inverted{left, band.top, right, band.bottom};
        if (!IsRectEmpty(&inverted)) InvertRect(dc, &inverted);
    }
}
