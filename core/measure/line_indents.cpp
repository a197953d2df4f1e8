/*
 * Reads a paragraph's tab table from the heap and turns its indent markers into the x where a
 * line's text starts. TabTableView keeps the table locked while its stops are read,
 * TabTableGetIndents looks up the markers, and LineStartIndent picks the first-line or left indent
 * by whether the line before ended a paragraph.
 */
#include "core/measure/line_indents.h"

#include <algorithm>

#include "core/document/record_ref.h"

namespace {

constexpr size_t kTableHeader = 2;  // the count and a zero byte

}  // namespace

TabTableView::TabTableView(VMemHeap& heap, VHandle table) {
    if (table != VHandle::None) bytes_ = VMemView<u8>(heap, table);
}

// The count byte is capped by the whole stops that fit in the locked bytes. The span points into
// them, so it must not outlive this view.
std::span<const TabStop> TabTableView::Stops() const {
    const std::span<const u8> bytes = bytes_.Span();
    if (bytes.size() < kTableHeader) return {};
    const size_t room = (bytes.size() - kTableHeader) / sizeof(TabStop);
    const auto* stops = reinterpret_cast<const TabStop*>(bytes.data() + kTableHeader);
    return {stops, std::min<size_t>(bytes[0], room)};
}

Indents TabTableGetIndents(const EngineView& view, std::span<const TabStop> stops) {
    Indents indents{.Right = view.TextWidthPx};
    const auto position = [&](TabKind kind, int fallback) {
        // The first stop of a kind counts.
        const auto found = std::ranges::find(stops, kind, &TabStop::Kind);
        return found == stops.end() ? fallback : found->Pixels;
    };
    indents.Left = position(TabKind::LeftIndent, indents.Left);
    indents.Right = position(TabKind::RightIndent, indents.Right);
    indents.FirstLine = position(TabKind::FirstLineIndent, indents.FirstLine);
    return indents;
}

bool LineStartsParagraph(Engine& engine, const LineRec& line) {
    const LineRef previous = LineAt(engine, line.Prev);
    return previous && previous->EndsParagraph();
}

int LineStartIndent(Engine& engine, const LineRec& line, const Indents& indents) {
    return LineStartsParagraph(engine, line) ? indents.FirstLine : indents.Left;
}
