#include "core/measure/justify.h"

#include <algorithm>

#include "core/measure/line_context.h"
#include "core/measure/tab_measure.h"

namespace {

// What the blanks of the line have, and where its text ends.
struct Blanks {
    PixelPair Sum;
    PixelPair End;  // the x after the last character, trailing blank excepted
};

// `natural` of `sum` scaled to `total`, half up.
u32 Share(u64 natural, u32 total, u32 sum) {
    return static_cast<u32>((natural * total * 10 / sum + 5) / 10);
}

// The text of a run, its blanks appended to the table. False when the table cannot grow.
bool CollectTextRun(Engine& engine, const LineContext& line, const RunRec& run, u16 runStart, Blanks& blanks) {
    const std::span<const wchar_t> text = line.Text();
    const u32 last = line.Line.Count - 1u;
    const u32 end = std::min<u32>(u32{runStart} + run.Length, line.Line.Count);
    RunFontWidths font(engine, run);
    for (u32 index = runStart; index < end; ++index) {
        const wchar_t character = index < text.size() ? text[index] : L' ';
        // A blank that ends the line takes no share and does not count to its width.
        if (index == last && character == L' ') break;
        const PixelPair width = font.Of(character);
        if (character == L' ') {
            const JustifySpace blank{.ScreenNatural = static_cast<u32>(width.Screen),
                                     .DeviceNatural = static_cast<u32>(width.Device),
                                     .Index = static_cast<u16>(index)};
            if (!engine.Doc.Justify.Spaces.Append(blank)) return false;
            blanks.Sum += width;
        }
        blanks.End += width;
    }
    return true;
}

// Shares out `total` among the blanks in proportion to their natural widths. Each blank ends where its share of the
// widths so far ends, rounded, so the rounding never gathers: rounding each share alone could give the blanks more
// than the total, and the last one, which took what was left, then less than its own width or none.
template <auto Natural, auto Justified>
void Distribute(std::span<JustifySpace> spaces, u32 total, u32 sum) {
    if (sum == 0) {
        // Blanks of no width keep it: there is nothing to scale.
        for (JustifySpace& blank : spaces) blank.*Justified = blank.*Natural;
        return;
    }
    u64 natural = 0;
    u32 given = 0;
    for (JustifySpace& blank : spaces) {
        natural += blank.*Natural;
        const u32 end = Share(natural, total, sum);
        blank.*Justified = end - given;
        given = end;
    }
}

}  // namespace

bool LineIsSpread(const LineRec& line) {
    return line.Align() == Alignment::Justify && !line.Has(LineFlag::ParagraphEnd);
}

void LineJustifySpaces(Engine& engine, const LineRef& line) {
    JustifyTable& table = engine.Doc.Justify;
    table.Prepared = false;
    table.ScreenBlanks = table.ScreenExtra = table.DeviceBlanks = table.DeviceExtra = 0;
    table.Spaces.Clear();
    if (line->Count == 0) return;
    const LineContext context(engine, line);
    // The walk starts at the indent, where tabs measure from; only the widths after it count.
    Blanks blanks{.End = context.Start()};
    u16 runStart = 0;
    for (const RunRef& run : RunsOf(engine, *line)) {
        if (run->IsText()) {
            if (!CollectTextRun(engine, context, *run, runStart, blanks)) return;
        } else {
            blanks.End += context.Measure(*run, runStart, blanks.End, MeasureMode::Span).Width;
        }
        runStart = static_cast<u16>(runStart + run->Length);
    }
    if (table.Spaces.empty()) return;
    const PixelPair area = context.Area();
    const PixelPair text{blanks.End.Screen - context.Start().Screen, blanks.End.Device - context.Start().Device};
    table.ScreenBlanks = static_cast<u32>(blanks.Sum.Screen);
    table.DeviceBlanks = static_cast<u32>(blanks.Sum.Device);
    table.ScreenExtra = static_cast<u32>(std::max(area.Screen - text.Screen, 0));
    table.DeviceExtra = static_cast<u32>(std::max(area.Device - text.Device, 0));
    const std::span<JustifySpace> spaces = table.Spaces.Span();
    Distribute<&JustifySpace::ScreenNatural, &JustifySpace::ScreenJustified>(
        spaces, table.ScreenBlanks + table.ScreenExtra, table.ScreenBlanks);
    Distribute<&JustifySpace::DeviceNatural, &JustifySpace::DeviceJustified>(
        spaces, table.DeviceBlanks + table.DeviceExtra, table.DeviceBlanks);
    table.Line = line.Address();
    table.Prepared = true;
}

const JustifySpace* JustifiedBlank(const EngineDoc& doc, LineAddr line, u16 index) {
    const JustifyTable& table = doc.Justify;
    if (!table.Prepared || table.Line != line) return nullptr;
    const auto found = std::ranges::lower_bound(table.Spaces, index, {}, &JustifySpace::Index);
    return found != table.Spaces.end() && found->Index == index ? &*found : nullptr;
}
