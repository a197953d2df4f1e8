/*
 * Turns a tab character into a screen width and a device width by walking the paragraph's stops in
 * table order until one takes it, falling back on the left indent or the default tab width.
 * TabRunMeasure picks the stop and TabPlacer works out the distance to it. Stops that align the
 * text after the tab first need its width, which RunSpanMeasure adds up run by run through
 * RunMeasure in DecimalTab mode. The choice of a stop rests on device positions alone.
 */
#include "core/measure/tab_measure.h"

#include <algorithm>

#include "core/document/record_ref.h"

namespace {

constexpr i64 kFactorScale = 10000;

// A run that starts past the end of the text is treated as an ordinary tab.
wchar_t TabCharacter(const RunMeasureRequest& tab) {
    return tab.RunStart < tab.Text.size() ? tab.Text[tab.RunStart] : L'\t';
}

// Which tab character of the line this one is, counting from 1. A U+0009 is a tab character only in a tab run.
int TabOrdinal(Engine& engine, const RunMeasureRequest& tab) {
    int ordinal = 0;
    u32 start = 0;
    for (const RunRef& run : RunsOf(engine, tab.Line)) {
        // A run starting exactly at this tab still counts, so the first tab of the line gets 1,
        // not 0.
        if (start > tab.RunStart) break;
        if (run->Type == RunType::Tab && start < tab.Text.size() && tab.Text[start] == L'\t') ++ordinal;
        start += run->Length;
    }
    return ordinal;
}

class TabPlacer {
public:
    TabPlacer(Engine& engine, const RunMeasureRequest& tab)
        : engine_(engine), tab_(tab), scale_(engine.Device().Scale()) {}

    int Pos() const { return tab_.Start.Device; }

    // The tab reaches a device x.
    TabWidth Reach(int stop) const {
        // The stop itself is converted to the screen and the tab's screen start taken off, so
        // rounding in the text before the tab does not shift where it ends.
        return {{UnscaleByFactorX(scale_, stop) - tab_.Start.Screen, stop - tab_.Start.Device}};
    }

    // Right, centred and decimal stops: the text after the tab ends at the stop, or at its alignment point does.
    TabWidth Aligned(const TabStop& stop) const {
        // With no run after the tab there is nothing to align, and the tab reaches the stop
        // itself.
        const bool lastRun = tab_.Run.Next.IsNone();
        const SpanMeasurement span = lastRun ? SpanMeasurement{} : RunSpanMeasure(engine_, tab_, tab_.Line.Count);
        PixelPair width = span.Width;
        if (stop.Kind == TabKind::Centre) width = {width.Screen / 2, width.Device / 2};
        if (stop.Kind == TabKind::Decimal && span.Point != kNoAlignmentPoint) width = span.BeforePoint;
        // Text too wide for the room collapses the tab to no width; later stops are not tried.
        // With the tab at 100, the stop at 300 and text of 60, a right stop gives 140 and a
        // centred one 170; a decimal stop with 40 before its point gives 160.
        if (width.Device > stop.Pixels - Pos()) return {};
        TabWidth reached = Reach(stop.Pixels);
        reached.Width -= width;
        return reached;
    }

    // The next step of the default tab width, on each scale by its own step.
    TabWidth Default() const {
        const int step = std::max<int>(engine_.View.DefaultTabPx, 1);
        const int factor = scale_.FactorX;
        // A factor of 2000 turns a device step of 96 into a screen step of 48. The product is
        // taken in 64 bits, and the minimum of 1 keeps the division below from failing.
        const int screenStep =
            factor > 0 ? static_cast<int>(std::max<i64>(1, (step * kFactorScale + 5) / (i64{factor} * 10))) : step;
        const int pos = tab_.Start.Device;
        const int spos = tab_.Start.Screen;
        // A tab standing on a step moves on by a whole one: with steps of 96, position 96 gives 96
        // and position 100 gives 92.
        return {{(spos / screenStep + 1) * screenStep - spos, (pos / step + 1) * step - pos}};
    }

private:
    Engine& engine_;
    const RunMeasureRequest& tab_;
    DeviceScale scale_;
};

}  // namespace

TabWidth TabRunMeasure(Engine& engine, const RunMeasureRequest& tab) {
    const TabPlacer placer(engine, tab);
    const wchar_t character = TabCharacter(tab);
    const bool isTab = character == L'\t';
    const int pos = placer.Pos();
    int left = 0;  // the left indent met so far
    int markers = 0;
    for (const TabStop& stop : tab.Stops) {
        const bool beyond = stop.Pixels > pos;
        switch (stop.Kind) {
        case TabKind::LeftIndent: left = stop.Pixels; break;
        case TabKind::RightIndent:
        case TabKind::FirstLineIndent: break;
        case TabKind::Right:
        case TabKind::Decimal:
        case TabKind::Centre:
            // A left indent still ahead of the tab acts as a stop, but only once the table walk
            // has passed it. With the indent at 50, a tab at 20 ends there whether this stop is at
            // 40 or at 90.
            if (pos < left) return placer.Reach(left);
            if (beyond && isTab) return placer.Aligned(stop);
            break;
        case TabKind::ColumnMarker:
            if (!isTab) break;
            // The n-th tab of the line belongs to the n-th marker; an earlier marker beyond it serves as a left stop.
            if (++markers == TabOrdinal(engine, tab)) return beyond ? placer.Reach(stop.Pixels) : TabWidth{};
            if (beyond) return placer.Reach(stop.Pixels);
            break;
        case TabKind::Left:
            if (pos < left) return placer.Reach(left);
            if (beyond) return placer.Reach(stop.Pixels);
            break;
        case TabKind::AreaStart:
            if (beyond && character == Placeholder::MarkOpen) {
                TabWidth marker = placer.Reach(stop.Pixels);
                marker.Width += tab.MarkerExtra;
                marker.MarkerAtStop = true;
                return marker;
            }
            break;
        case TabKind::AreaEnd:
            if (beyond && character == Placeholder::MarkClose) return placer.Reach(stop.Pixels);
            break;
        }
    }
    return pos < left ? placer.Reach(left) : placer.Default();
}

SpanMeasurement RunSpanMeasure(Engine& engine, const RunMeasureRequest& tab, u16 end) {
    SpanMeasurement span;
    bool final = false;  // a separator fixed the point
    // Kept in 32 bits, since the sum of a start and a length may exceed 16.
    u32 index = u32{tab.RunStart} + tab.Run.Length;
    RunRef run = tab.Run.Next ? RunAt(engine, tab.Run.Next) : RunRef();
    // The test against the end also keeps the count limit below from wrapping.
    while (run && run->Type != RunType::Tab && index < end) {
        const RunMeasureRequest part{.LineAt = tab.LineAt,
                                     .Line = tab.Line,
                                     .Text = tab.Text,
                                     .Stops = tab.Stops,
                                     .Run = *run,
                                     .RunStart = static_cast<u16>(index),
                                     .Start = tab.Start,
                                     .CountLimit = static_cast<u16>(end - index),
                                     .Mode = MeasureMode::DecimalTab};
        const RunMeasurement measured = RunMeasure(engine, part);
        // A point found after digits may be moved by a later run, one made by a separator may not.
        // If "12" starts at line index 5 and ".5" is the next run, the first sets the point to 7
        // and the second confirms 7 and fixes it. This must come before the run's width is added,
        // because the span's width still ends at the run's start here.
        if (!final && measured.Break != kNoAlignmentPoint) {
            span.Point = static_cast<u16>(index + measured.Break);
            span.BeforePoint = span.Width;
            span.BeforePoint += measured.BeforePoint;
            final = measured.SeparatorFound;
        }
        span.Width += measured.Width;
        index += run->Length;
        if (!run->Next || !run.MoveTo(run->Next)) break;
    }
    return span;
}
