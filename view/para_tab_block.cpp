/*
 * Copies the tab stops of a line's paragraph out of the document heap into a global block of its
 * own, adding the indent markers around them when the table has none.
 */
#include "view/para_tab_block.h"

#include <algorithm>

namespace {

constexpr size_t kIndentMarkers = 3;
constexpr size_t kBlockSlack = 32;  // bytes beyond the stops, for readers that look past them

bool IsIndentMarker(const TabStop& stop) {
    return stop.Kind == TabKind::LeftIndent || stop.Kind == TabKind::RightIndent ||
           stop.Kind == TabKind::FirstLineIndent;
}

TabStop Marker(i32 pixels, i32 units, TabKind kind) {
    return {pixels, units, kind, 0};
}

}  // namespace

UniqueGlobal ParaBuildTabBlock(Engine& engine, const LineRec& line) {
    const bool hasTable = line.Has(LineFlag::HasTabTable) && line.TabTable != VHandle::None;
    // Stays in scope until the stops are copied, since the span taken from it points into the heap
    // table itself.
    const VMemView<TabTableHead> table =
        hasTable ? VMemView<TabTableHead>(engine.Heap, line.TabTable) : VMemView<TabTableHead>();
    std::span<const TabStop> stops = TabStopsOf(table);
    const bool markers = std::ranges::any_of(stops, IsIndentMarker);
    // The count is a byte: stops that the markers would push past it are left out.
    if (!markers) stops = stops.first(std::min(stops.size(), kMaxTabStops - kIndentMarkers));
    // Two stops without markers make 5 entries: left and first-line indent, the two stops, right
    // indent. A line with no table makes 3.
    const size_t count = stops.size() + (markers ? 0 : kIndentMarkers);
    UniqueGlobal block = GlobalAllocate(sizeof(TabTableHead) + count * sizeof(TabStop) + kBlockSlack);
    const GlobalView<u8> bytes(block.Get());
    if (!bytes) return {};
    auto* head = reinterpret_cast<TabTableHead*>(bytes.Span().data());
    head->Count = static_cast<u8>(count);
    auto* out = reinterpret_cast<TabStop*>(bytes.Span().data() + sizeof(TabTableHead));
    if (!markers) {
        *out++ = Marker(0, 0, TabKind::LeftIndent);
        *out++ = Marker(0, 0, TabKind::FirstLineIndent);
    }
    // The copy ends one past the last stop, the slot left for the right indent.
    out = std::ranges::copy(stops, out).out;
    if (!markers) *out = Marker(engine.View.TextWidthPx, engine.View.TextWidth, TabKind::RightIndent);
    return block;
}
