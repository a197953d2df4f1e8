#include "formats/rtf/bridge/export_paragraph.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/measure/line_indents.h"
#include "formats/rtf/bridge/rtf_units.h"

namespace {

// The exact spacing of one and a half and of two lines of 12 points, in twips.
constexpr int kOneAndHalfLines = 360;
constexpr int kDoubleLines = 480;

UINT AlignmentMessage(Alignment align) {
    switch (align) {
    case Alignment::Right: return CVM_QR;
    case Alignment::Centre: return CVM_QC;
    case Alignment::Justify: return CVM_QJ;
    case Alignment::Left: break;
    }
    return CVM_QL;
}

std::optional<int> SpacingTwips(LineSpacing spacing) {
    switch (spacing) {
    case LineSpacing::OneAndHalf: return kOneAndHalfLines;
    case LineSpacing::Double: return kDoubleLines;
    case LineSpacing::Single: break;
    }
    return std::nullopt;
}

// The kind word that goes in front of a stop's position; none for a left stop and the kinds written as one.
std::optional<UINT> KindMessage(TabKind kind) {
    switch (kind) {
    case TabKind::Right: return CVM_TQR;
    case TabKind::Decimal: return CVM_TQDEC;
    case TabKind::Centre: return CVM_TQC;
    default: return std::nullopt;
    }
}

// A table's stops, copied so that the table is let go before the converter hears of them.
struct StopsCopy {
    std::array<TabStop, kMaxTabStops> Stops{};
    size_t Count = 0;

    std::span<const TabStop> All() const { return std::span(Stops).first(Count); }
};

StopsCopy CopyStops(Engine& engine, VHandle table) {
    StopsCopy copy;
    const TabTableView view(engine.Heap, table);
    const std::span<const TabStop> stops = view.Stops();
    copy.Count = std::min(stops.size(), copy.Stops.size());
    std::copy_n(stops.begin(), copy.Count, copy.Stops.begin());
    return copy;
}

// Writes the stops of one table in order. The first-line indent counts from the left indent, which therefore goes
// first when the table names it only later.
class TableWriter {
public:
    TableWriter(Engine& engine, const RtfLink& link)
        : link_(link), unit_(engine.View.Unit), width_(engine.View.TextWidth) {}

    bool Write(std::span<const TabStop> stops) {
        for (size_t index = 0; index < stops.size(); ++index) {
            if (!WriteStop(stops, index)) return false;
        }
        return true;
    }

private:
    bool Position(UINT message, int units) const { return link_.Send(message, TwipsFromUnits(unit_, units)); }

    bool WriteStop(std::span<const TabStop> stops, size_t index) {
        const TabStop& stop = stops[index];
        switch (stop.Kind) {
        case TabKind::LeftIndent: return left_ || LeftIndent(stop.Units);
        // The indent is kept as an edge; RTF counts it from the right edge of the text.
        case TabKind::RightIndent: return Position(CVM_RI, static_cast<i16>(width_ - stop.Units));
        case TabKind::FirstLineIndent: return FirstLineIndent(stops.subspan(index));
        default: break;
        }
        const std::optional<UINT> kind = KindMessage(stop.Kind);
        return (!kind || link_.Send(*kind)) && Position(CVM_TX, stop.Units);
    }

    bool LeftIndent(int units) {
        left_ = units;
        return Position(CVM_LI, units);
    }

    bool FirstLineIndent(std::span<const TabStop> from) {
        if (!left_) {
            const auto found = std::ranges::find(from, TabKind::LeftIndent, &TabStop::Kind);
            if (found != from.end() && !LeftIndent(found->Units)) return false;
        }
        return Position(CVM_FI, from.front().Units - left_.value_or(0));
    }

    const RtfLink& link_;
    int unit_;
    int width_;
    std::optional<int> left_;  // once CVM_LI has gone
};

}  // namespace

bool RtfParagraphValues::Send(Engine& engine, const RtfLink& link, const LineRec& line) {
    if (!link.Send(AlignmentMessage(line.Align()))) return false;
    const std::optional<int> spacing = SpacingTwips(line.Spacing());
    if (spacing && !link.Send(CVM_SL, *spacing)) return false;
    if (!line.Has(LineFlag::HasTabTable)) {
        sent_ = VHandle::None;
        endsArea_ = false;
        return true;
    }
    if (line.TabTable != sent_ && !SendTable(engine, link, line.TabTable)) return false;
    endsArea_ = sentEndsArea_;
    return true;
}

bool RtfParagraphValues::SendTable(Engine& engine, const RtfLink& link, VHandle table) {
    const StopsCopy copy = CopyStops(engine, table);
    sent_ = table;
    sentEndsArea_ = std::ranges::any_of(copy.All(), [](const TabStop& stop) { return stop.Kind == TabKind::AreaEnd; });
    return TableWriter(engine, link).Write(copy.All());
}
