/*
 * Turns the tab entries of a fragment line into a document tab table, then hands that table to the
 * lines of a paragraph. Building works on a host-memory list, which becomes a heap table only once
 * its stops are scaled and its first-line indent is settled. Sharing walks backwards from the
 * given line to the preceding paragraph end, collecting the handles it replaces. These are freed
 * only after the walk, because several lines can hold the same handle.
 */
#include "edit/fragment/fragment_tabs.h"

#include <algorithm>

#include "base/host_memory.h"
#include "core/document/record_ref.h"
#include "edit/tab_stops.h"

namespace {

using StopList = HostVector<TabStop>;

i32 Scaled(i32 pixels, u16 from, u16 to) {
    // The product is taken in 64 bits and the quotient drops its fraction: 300 pixels from 600 to
    // 96 give 300 * 96 / 600 = 48.
    if (from == 0 || from == to) return pixels;
    return static_cast<i32>(std::clamp<i64>(i64{pixels} * to / from, INT32_MIN, INT32_MAX));
}

bool HasKind(const StopList& stops, TabKind kind) {
    return std::ranges::any_of(stops, [kind](const TabStop& stop) { return stop.Kind == kind; });
}

TabStop FirstLineAt(const TabStop& left) {
    return {.Pixels = left.Pixels, .Units = left.Units, .Kind = TabKind::FirstLineIndent, .Spare = 0};
}

// A table that is full already takes no first-line indent.
bool AddFirstLineAfter(StopList& stops, size_t left) {
    if (stops.size() >= kMaxTabStops) return true;
    return stops.Insert(left + 1, FirstLineAt(stops[left]));
}

// Short entries are pixel positions alone; each left indent of theirs stood for the first-line indent as well.
bool ReadStops(Engine& engine, const FragmentLine& line, const RecordForm& form, u16 writerResolution,
               StopList& stops) {
    const DeviceScale scale = engine.Device().Scale();
    const u16 resolution = engine.Device().ResolutionX;
    const bool shortForm = form.TabEntrySize != kFragmentTabEntrySize;
    ByteReader reader(line.Tabs);
    for (u8 index = 0; index < line.TabCount; ++index) {
        TabStop stop = ReadTabEntry(reader, form);
        stop.Pixels = Scaled(stop.Pixels, writerResolution, resolution);
        // Units come from the pixels already scaled, since the conversion uses this device's
        // scale; full entries keep the units they were stored with.
        if (shortForm) stop.Units = DevToUnitsX(engine.View.Unit, scale, stop.Pixels);
        if (!stops.Append(stop)) return false;
        if (shortForm && stop.Kind == TabKind::LeftIndent && !AddFirstLineAfter(stops, stops.size() - 1)) return false;
    }
    return true;
}

bool AddMissingFirstLine(StopList& stops) {
    if (HasKind(stops, TabKind::FirstLineIndent)) return true;
    // Only the first left indent gets a partner here; a list without one passes unchanged.
    const auto left = std::ranges::find(stops, TabKind::LeftIndent, &TabStop::Kind);
    return left == stops.end() || AddFirstLineAfter(stops, static_cast<size_t>(left - stops.begin()));
}

// The tables that the lines gave up, and those that lines of the same stretch keep.
struct GivenUp {
    HostVector<VHandle> Old;
    HostVector<VHandle> Kept;

    static bool Holds(const HostVector<VHandle>& list, VHandle table) {
        return std::ranges::find(list, table) != list.end();
    }
};

void Give(LineRec& line, VHandle table, GivenUp& given) {
    // A table that cannot be remembered stays allocated, which is safer than freeing one still held.
    if (line.TabTable != VHandle::None && line.TabTable != table && !GivenUp::Holds(given.Old, line.TabTable)) {
        (void)given.Old.Append(line.TabTable);
    }
    line.TabTable = table;
    line.Set(LineFlag::HasTabTable, table != VHandle::None);
}

// A line with a table of its own, which it holds without the flag, keeps it.
bool SharesParagraphTable(const LineRec& line) {
    return line.Has(LineFlag::HasTabTable) || line.TabTable == VHandle::None;
}

VHandle TableOf(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    return line ? line->TabTable : VHandle::None;
}

}  // namespace

UniqueVMem FragmentTabTable(Engine& engine, const FragmentLine& line, const RecordForm& form, u16 writerResolution) {
    StopList stops;
    if (!ReadStops(engine, line, form, writerResolution, stops) || !AddMissingFirstLine(stops) || stops.empty()) {
        return {};
    }
    return TabTableMake(engine, stops.Span());
}

void FragmentShareTabTable(Engine& engine, LineAddr at, UniqueVMem table) {
    const VHandle handle = table.Release();
    GivenUp given;
    LineRef line = LineAt(engine, at);
    if (!line) {
        VMemFree(engine.Heap, handle);
        return;
    }
    Give(*line, handle, given);
    // The closing line as a neighbour means there is none to check.
    const LineAddr after = at.IsClosing() ? kClosingLine : line->Next;
    LineAddr before = kClosingLine;
    while (!line->Prev.IsClosing() && line.MoveTo(line->Prev)) {
        if (line->EndsParagraph()) {
            before = line.Address();
            break;
        }
        if (SharesParagraphTable(*line)) {
            Give(*line, handle, given);
        } else if (!given.Kept.Append(line->TabTable)) {
            // Without a complete list of kept tables nothing can be freed, so the old ones stay
            // allocated.
            return;
        }
    }
    line.Reset();
    for (const VHandle old : given.Old) {
        // The paragraphs on either side may share the old table. If the previous paragraph's last
        // line and both lines here hold table 5 and table 9 arrives, both lines take 9, but 5
        // survives through `before`.
        const bool held = GivenUp::Holds(given.Kept, old) || (!before.IsClosing() && TableOf(engine, before) == old) ||
                          (!after.IsClosing() && TableOf(engine, after) == old);
        if (!held) VMemFree(engine.Heap, old);
    }
}
