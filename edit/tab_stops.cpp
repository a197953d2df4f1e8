#include "edit/tab_stops.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "core/device/device_table.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/format/run_format.h"
#include "core/layout/format.h"
#include "core/measure/line_indents.h"
#include "core/measure/line_position.h"
#include "core/pages/repaginate.h"
#include "core/units.h"
#include "core/upcalls.h"
#include "edit/undo.h"
#include "include/engine_notifications.h"

namespace {

constexpr u16 kStandardTab = 1500;
constexpr i32 kUnsetPixels = 0;

// A working copy of a table, edited before it is stored as a whole.
class StopList {
public:
    StopList() = default;
    explicit StopList(std::span<const TabStop> stops) : count_(std::min(stops.size(), stops_.size())) {
        std::ranges::copy(stops.first(count_), stops_.begin());
    }

    std::span<TabStop> Span() { return {stops_.data(), count_}; }
    size_t Count() const { return count_; }
    bool Full() const { return count_ == stops_.size(); }

    void Insert(size_t at, const TabStop& stop) {
        std::move_backward(stops_.begin() + at, stops_.begin() + count_, stops_.begin() + count_ + 1);
        stops_[at] = stop;
        ++count_;
    }
    void Erase(size_t at) {
        std::move(stops_.begin() + at + 1, stops_.begin() + count_, stops_.begin() + at);
        --count_;
    }

private:
    std::array<TabStop, kMaxTabStops> stops_{};
    size_t count_ = 0;
};

bool HasTable(const LineRec& line) {
    return line.Has(LineFlag::HasTabTable) && line.TabTable != VHandle::None;
}

VHandle CaretTable(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    return line && HasTable(*line) ? line->TabTable : VHandle::None;
}

StopList CaretStops(Engine& engine) {
    const VHandle table = CaretTable(engine);
    return table == VHandle::None ? StopList() : StopList(TabTableView(engine.Heap, table).Stops());
}

bool IsIndentMarker(TabKind kind) {
    return kind == TabKind::LeftIndent || kind == TabKind::RightIndent || kind == TabKind::FirstLineIndent;
}

i32 PixelsOf(Engine& engine, i32 units) {
    return UnitsToDevX(engine.View.Unit, engine.Device().Scale(), units);
}

i32 UnitsOf(Engine& engine, i32 pixels) {
    return DevToUnitsX(engine.View.Unit, engine.Device().Scale(), pixels);
}

void MarkModified(Engine& engine) {
    DocSetModified(engine, true);
}

// Stores the stops as the caret paragraph's new table and frees the old one only once no line holds it.
bool StoreStops(Engine& engine, std::span<const TabStop> stops, bool relayout) {
    UniqueVMem fresh;
    if (!stops.empty()) {
        fresh = TabTableMake(engine, stops);
        if (!fresh) return false;
    }
    const VHandle old = CaretTable(engine);
    // Laid out again, the paragraph would otherwise report its new table as a change of paragraph.
    ViewKeepCaretTable(engine.View, fresh.Get());
    const bool stored = LineReplaceTabTable(engine, fresh.Release(), relayout);
    if (old != VHandle::None) VMemFree(engine.Heap, old);
    return stored;
}

bool Relayout(const ParaRequest& request) {
    return request.Options.Has(ParaRequestFlag::Relayout);
}

// Whether a new stop may stand where an entry already stands.
bool SharesPosition(TabKind existing, TabKind added) {
    if (existing == TabKind::RightIndent) return true;
    return (existing == TabKind::LeftIndent && added == TabKind::FirstLineIndent) ||
           (existing == TabKind::FirstLineIndent && added == TabKind::LeftIndent);
}

// Whether the table takes one more entry. One without indent markers keeps room for the three that its exchange
// block puts around its stops, so that the block's count never passes a byte either.
bool HasRoom(std::span<const TabStop> stops, TabKind added) {
    constexpr size_t kIndentMarkers = 3;
    const bool markers = IsIndentMarker(added) ||
                         std::ranges::any_of(stops, [](const TabStop& stop) { return IsIndentMarker(stop.Kind); });
    return stops.size() + 1 + (markers ? 0 : kIndentMarkers) <= kMaxTabStops;
}

TabStop RequestedStop(Engine& engine, const ParaRequest& request) {
    TabStop stop{.Pixels = request.Position, .Units = 0, .Kind = request.Kind, .Spare = 0};
    if (request.Position == kNoTabPosition) {
        stop.Pixels = ScaleByFactorX(engine.Device().Scale(), engine.View.CaretX) + 1;
    } else if (request.Options.Has(ParaRequestFlag::InUnits)) {
        stop.Pixels = PixelsOf(engine, request.Position);
        stop.Units = request.Position;
        return stop;
    }
    stop.Units = UnitsOf(engine, stop.Pixels);
    return stop;
}

// What the scan of a table for a new stop found.
struct AddScan {
    size_t At = 0;
    bool Refused = false;
    bool Inside = false;  // the scan ended inside a text area
    bool AreaEndSeen = false;
    bool Columns = false;
    i32 AreaStart = 0;
};

AddScan ScanForAdd(std::span<const TabStop> stops, const TabStop& stop) {
    AddScan scan{.At = stops.size()};
    for (size_t index = 0; index < stops.size(); ++index) {
        const TabStop& entry = stops[index];
        if (entry.Kind == TabKind::AreaStart) {
            scan.AreaStart = entry.Pixels;
            scan.Inside = true;
        } else if (entry.Kind == TabKind::AreaEnd) {
            scan.Inside = false;
            scan.AreaEndSeen = true;
        } else if (entry.Kind == TabKind::ColumnMarker) {
            scan.Columns = true;
        }
        if (entry.Pixels == stop.Pixels && !SharesPosition(entry.Kind, stop.Kind)) {
            scan.At = index;
            scan.Refused = true;
            return scan;
        }
        if (entry.Pixels > stop.Pixels) {
            scan.At = index;
            return scan;
        }
    }
    return scan;
}

bool AreaRefuses(const AddScan& scan, const TabStop& stop) {
    const bool plainStop = stop.Kind <= TabKind::Centre;
    if (plainStop && scan.Columns && !scan.Inside && !scan.AreaEndSeen) return true;
    return scan.Inside && stop.Pixels <= scan.AreaStart;
}

LRESULT AddFirstStop(Engine& engine, const ParaRequest& request, const TabStop& stop) {
    ParaTabBlock block{.Count = 1, .Zero = 0, .Stops = {stop}};
    ParaRequest replace{.Options = request.Options.Has(ParaRequestFlag::Relayout) ? ParaRequestFlag::Relayout
                                                                                  : Flags<ParaRequestFlag>(),
                        .Block = &block};
    if (!ParaSetTabs(engine, replace)) return kNoTabPosition;
    MarkModified(engine);
    return stop.Pixels;
}

std::optional<size_t> FindStop(std::span<const TabStop> stops, i32 pixels) {
    const auto found = std::ranges::find_if(
        stops, [&](const TabStop& stop) { return stop.Pixels == pixels && !IsIndentMarker(stop.Kind); });
    return found == stops.end() ? std::nullopt : std::optional(static_cast<size_t>(found - stops.begin()));
}

std::optional<size_t> FindKind(std::span<const TabStop> stops, TabKind kind) {
    const auto found = std::ranges::find(stops, kind, &TabStop::Kind);
    return found == stops.end() ? std::nullopt : std::optional(static_cast<size_t>(found - stops.begin()));
}

// The entries of a block in ascending pixel order, each in front of the first larger one already placed.
StopList SortedBlock(Engine& engine, const ParaTabBlock& block, bool inUnits) {
    StopList list;
    for (size_t index = 0; index < block.Count; ++index) {
        TabStop stop = block.Stops[index];
        if (inUnits) stop.Pixels = PixelsOf(engine, stop.Units);
        const std::span<TabStop> placed = list.Span();
        const auto larger =
            std::ranges::find_if(placed, [&](const TabStop& entry) { return entry.Pixels > stop.Pixels; });
        list.Insert(static_cast<size_t>(larger - placed.begin()), stop);
    }
    return list;
}

// The width of a text area that the stops bound: an area end's distance from the last area start before it.
i32 TextAreaWidth(std::span<const TabStop> stops) {
    i32 start = 0;
    i32 width = 0;
    for (const TabStop& stop : stops) {
        if (stop.Kind == TabKind::AreaStart) start = stop.Pixels;
        if (stop.Kind == TabKind::AreaEnd) width = stop.Pixels - start;
    }
    return width;
}

// One indent marker added when a paragraph lacks the one being moved.
struct MarkerAdd {
    TabKind Kind;
    i32 Position;
    bool InUnits;
};

bool AddMarkers(Engine& engine, std::span<const MarkerAdd> markers) {
    for (size_t index = 0; index < markers.size(); ++index) {
        Flags<ParaRequestFlag> options;
        if (markers[index].InUnits) options.Set(ParaRequestFlag::InUnits);
        if (index + 1 == markers.size()) options.Set(ParaRequestFlag::Relayout);
        ParaRequest add{.Position = markers[index].Position, .Kind = markers[index].Kind, .Options = options};
        if (ParaAddTab(engine, add) == kNoTabPosition) return false;
    }
    return true;
}

bool AddIndentMarkers(Engine& engine, const IndentMoveRecord& record, const Indents& now) {
    const i32 units = record.NewUnits;
    switch (static_cast<TabKind>(record.Kind)) {
    case TabKind::LeftIndent: {
        const MarkerAdd adds[] = {{TabKind::LeftIndent, units, true},
                                  {TabKind::FirstLineIndent, units, true},
                                  {TabKind::RightIndent, now.Right, false}};
        return AddMarkers(engine, adds);
    }
    case TabKind::RightIndent: {
        const MarkerAdd adds[] = {{TabKind::RightIndent, units, true},
                                  {TabKind::LeftIndent, now.Left, false},
                                  {TabKind::FirstLineIndent, now.Left, false}};
        return AddMarkers(engine, adds);
    }
    case TabKind::FirstLineIndent: {
        const MarkerAdd adds[] = {{TabKind::FirstLineIndent, units, true},
                                  {TabKind::LeftIndent, now.Left, false},
                                  {TabKind::RightIndent, now.Right, false}};
        return AddMarkers(engine, adds);
    }
    default: return false;
    }
}

bool IsIndentKind(u16 kind) {
    return kind <= static_cast<u16>(TabKind::FirstLineIndent) && IsIndentMarker(static_cast<TabKind>(kind));
}

// The left indent drags the first-line indent along by the same distance; answers where it went.
i32 DragFirstLine(Engine& engine, StopList& list, i32 distance) {
    const std::optional<size_t> first = FindKind(list.Span(), TabKind::FirstLineIndent);
    if (!first) return kUnsetPixels;
    const i32 units = list.Span()[*first].Units + distance;
    const i32 pixels = PixelsOf(engine, units);
    TabTableMoveStop(list.Span(), *first, pixels, units, ColumnRule::Ignore);
    return pixels;
}

// Opens a text area at the start of the caret line: the marks that bound it, as a tab run. They shift the line's text
// with no undo record, so the records go.
bool InsertAreaMarks(Engine& engine) {
    constexpr std::array<wchar_t, 2> kMarks{L'\x02', L'\x03'};
    EngineView& view = engine.View;
    UndoForgetShiftedPlaces(engine);
    view.CaretColumn = 0;
    {
        LineRef line = CaretLineOf(engine);
        if (!line) return false;
        const VHandle text = TextBufAlloc(engine, line->Text, static_cast<u16>(line->Count + kMarks.size()));
        if (text == VHandle::None) return false;
        line->Text = text;
        const VMemView<wchar_t> chars = LineTextOf(engine, *line);
        if (!chars) return false;
        const std::span<wchar_t> all = chars.Span();
        std::move_backward(all.begin(), all.begin() + line->Count, all.begin() + line->Count + kMarks.size());
        std::ranges::copy(kMarks, all.begin());
        line->Count = static_cast<u16>(line->Count + kMarks.size());
    }
    view.CurRunType = RunType::Tab;
    const bool formatted = RunInsertFormatted(engine, view.CaretLineAddr(), static_cast<u16>(kMarks.size()));
    view.CurRunType = RunType::Text;
    return formatted;
}

// A table that bounds a text area of positive width, with the marks of the area put into the text.
LRESULT StoreTextArea(Engine& engine, std::span<const TabStop> stops, bool relayout) {
    if (!StoreStops(engine, stops, false) || !InsertAreaMarks(engine)) return 0;
    CaretXFromColumn(engine);
    if (relayout) ViewRepaint(engine, Erase::No);
    MarkModified(engine);
    return 1;
}

}  // namespace

Indents TabTableGetIndentUnits(Engine& engine, std::span<const TabStop> stops) {
    Indents units{.Right = UnitsOf(engine, engine.View.TextWidthPx)};
    const auto position = [&](TabKind kind, int fallback) {
        const std::optional<size_t> found = FindKind(stops, kind);
        return found ? stops[*found].Units : fallback;
    };
    units.Left = position(TabKind::LeftIndent, units.Left);
    units.Right = position(TabKind::RightIndent, units.Right);
    units.FirstLine = position(TabKind::FirstLineIndent, units.FirstLine);
    return units;
}

UniqueVMem TabTableCopy(VMemHeap& heap, VHandle table) {
    const VMemView<u8> bytes(heap, table);
    if (!bytes) return {};
    const size_t size = std::min(bytes.Span().size(), offsetof(ParaTabBlock, Stops) + *bytes * sizeof(TabStop));
    return VMemCopyOf<u8>(heap, bytes.Span().first(size));
}

VHandle LineCopyTabTable(Engine& engine, const LineRec& line) {
    if (!HasTable(line)) return VHandle::None;
    const std::span<const TabStop> stops = TabTableView(engine.Heap, line.TabTable).Stops();
    if (stops.size() < 2) return line.TabTable;
    StopList kept;
    for (const TabStop& stop : stops) {
        if (stop.Kind != TabKind::AreaStart && stop.Kind != TabKind::AreaEnd) kept.Insert(kept.Count(), stop);
    }
    return kept.Count() == 0 ? VHandle::None : TabTableMake(engine, kept.Span()).Release();
}

bool LineReplaceTabTable(Engine& engine, VHandle table, bool relayout) {
    const LineAddr caret = engine.View.CaretLineAddr();
    const auto give = [&](LineRec& line) {
        line.TabTable = table;
        line.Set(LineFlag::HasTabTable, table != VHandle::None);
    };
    for (LineRef& line : LinesFrom(engine, caret)) {
        give(*line);
        if (line->EndsParagraph()) break;
    }
    for (LineRef line = CaretLineOf(engine); line;) {
        if (!line.MoveTo(line->Prev) || line.Address().IsClosing() || line->EndsParagraph()) break;
        give(*line);
    }
    if (!relayout) return true;
    if (engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)) {
        const LayoutResult laid = FormatParagraph(engine, ParagraphScope::Whole);
        if (laid == LayoutResult::Failed) return false;
        // Lines that keep their breaks are not repainted by the layout, yet their stops have changed.
        if (laid == LayoutResult::Changed) return true;
    }
    ViewMarkRepaginateAtCaret(engine);
    CaretXFromColumn(engine);
    ViewRepaint(engine, Erase::No);
    return true;
}

LRESULT ParaSetTabs(Engine& engine, ParaRequest& request) {
    const ParaTabBlock* block = request.Block;
    if (!block || block->Count == 0) {
        const bool had = CaretTable(engine) != VHandle::None;
        const bool stored = StoreStops(engine, {}, Relayout(request));
        NotifyRulerTabs(engine);
        if (!block && had) MarkModified(engine);
        return stored;
    }
    StopList list = SortedBlock(engine, *block, request.Options.Has(ParaRequestFlag::BlockInUnits));
    if (TextAreaWidth(list.Span()) >= 1) return StoreTextArea(engine, list.Span(), Relayout(request));
    const bool stored = StoreStops(engine, list.Span(), Relayout(request));
    if (Relayout(request)) NotifyRulerTabs(engine);
    MarkModified(engine);
    return stored;
}

LRESULT ParaAddTab(Engine& engine, ParaRequest& request) {
    const TabStop stop = RequestedStop(engine, request);
    if (CaretTable(engine) == VHandle::None) return AddFirstStop(engine, request, stop);
    StopList list = CaretStops(engine);
    const AddScan scan = ScanForAdd(list.Span(), stop);
    request.Index = static_cast<u16>(scan.At);
    const bool refused = scan.Refused || !HasRoom(list.Span(), stop.Kind) ||
                         (request.Options.Has(ParaRequestFlag::AreaChecks) && AreaRefuses(scan, stop));
    if (!refused) {
        list.Insert(scan.At, stop);
        if (StoreStops(engine, list.Span(), Relayout(request))) {
            MarkModified(engine);
            return stop.Pixels;
        }
    }
    NotifyRulerTabs(engine);
    return kNoTabPosition;
}

LRESULT ParaDeleteTab(Engine& engine, ParaRequest& request) {
    StopList list = CaretStops(engine);
    const std::optional<size_t> found = FindStop(list.Span(), request.Position);
    if (!found) return 0;
    list.Erase(*found);
    if (!StoreStops(engine, list.Span(), Relayout(request))) return 0;
    MarkModified(engine);
    return 1;
}

bool TabTableMoveStop(std::span<TabStop> stops, size_t index, i32 newPixels, i32 newUnits, ColumnRule rule) {
    TabStop moved = stops[index];
    if (moved.Pixels == newPixels) return true;
    const auto larger = std::ranges::find_if(stops, [&](const TabStop& stop) { return stop.Pixels > newPixels; });
    size_t target = static_cast<size_t>(larger - stops.begin());
    if (newPixels > moved.Pixels) {
        target = target == 0 ? 0 : target - 1;
    } else if (rule == ColumnRule::Refuse && moved.Kind == TabKind::ColumnMarker && target < stops.size() &&
               target != index && stops[target].Kind == TabKind::ColumnMarker) {
        return false;
    }
    moved.Pixels = newPixels;
    moved.Units = newUnits;
    if (target < index) {
        std::move_backward(stops.begin() + target, stops.begin() + index, stops.begin() + index + 1);
    } else {
        std::move(stops.begin() + index + 1, stops.begin() + target + 1, stops.begin() + index);
    }
    stops[target] = moved;
    return true;
}

LRESULT ParaMoveTab(Engine& engine, ParaRequest& request) {
    TabMoveRecord& record = *request.Move;
    const i32 newPixels = PixelsOf(engine, record.NewUnits);
    StopList list = CaretStops(engine);
    const std::optional<size_t> found = FindStop(list.Span(), record.OldPixels);
    const bool moved = found && TabTableMoveStop(list.Span(), *found, newPixels, record.NewUnits, ColumnRule::Refuse) &&
                       StoreStops(engine, list.Span(), Relayout(request));
    if (!moved) {
        record = {};
        return 0;
    }
    MarkModified(engine);
    record = {newPixels, 0};
    return 1;
}

bool ParaSetIndent(Engine& engine, IndentMoveRecord& record) {
    if (!IsIndentKind(record.Kind)) return false;
    const auto kind = static_cast<TabKind>(record.Kind);
    const i32 newPixels = PixelsOf(engine, record.NewUnits);
    StopList list = CaretStops(engine);
    const std::optional<size_t> marker = FindKind(list.Span(), kind);
    record.FirstLinePixels = kUnsetPixels;
    if (!marker) {
        if (!AddIndentMarkers(engine, record, TabTableGetIndents(engine.View, list.Span()))) return false;
        record.Pixels = newPixels;
        return true;
    }
    MarkModified(engine);
    if (kind == TabKind::LeftIndent) {
        record.FirstLinePixels = DragFirstLine(engine, list, record.NewUnits - list.Span()[*marker].Units);
    }
    const size_t index = *FindKind(list.Span(), kind);
    TabTableMoveStop(list.Span(), index, newPixels, record.NewUnits, ColumnRule::Ignore);
    if (!StoreStops(engine, list.Span(), true)) return false;
    NotifyRulerTabs(engine);
    record.Pixels = newPixels;
    return true;
}

LRESULT ParaMoveIndent(Engine& engine, ParaRequest& request) {
    IndentMoveRecord record = *request.Indent;
    StopList list = CaretStops(engine);
    const Indents now = TabTableGetIndents(engine.View, list.Span());
    const auto kind = static_cast<TabKind>(record.Kind);
    record.Pixels = kind == TabKind::LeftIndent ? now.Left : kind == TabKind::RightIndent ? now.Right : now.FirstLine;
    const bool moved = ParaSetIndent(engine, record);
    *request.Indent = record;
    return moved;
}

void ViewSetDefaultTab(Engine& engine, u16 units) {
    EngineView& view = engine.View;
    view.DefaultTab = units == 0 ? kStandardTab : units;
    view.DefaultTabPx = std::max<u16>(1, static_cast<u16>(PixelsOf(engine, view.DefaultTab)));
    NotifyParent(engine, WLN_TABWIDTHCHANGED);
    if (EngineGone(engine)) return;
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) FormatDocument(engine, DocumentScope::All);
}

UniqueVMem TabTableMake(Engine& engine, std::span<const TabStop> stops) {
    UniqueVMem fresh = VMemAllocate(engine.Heap, offsetof(ParaTabBlock, Stops) + stops.size() * sizeof(TabStop));
    const VMemView<u8> bytes(engine.Heap, fresh.Get());
    if (!bytes) return {};
    bytes.Span()[0] = static_cast<u8>(stops.size());
    std::memcpy(bytes.Span().data() + offsetof(ParaTabBlock, Stops), stops.data(), stops.size_bytes());
    return fresh;
}
