/*
 * Measures lines in device pixels, from the fonts' device metrics and from object cells scaled up
 * from the screen. For heights, RunExtent sizes each run, LineMeasureForPrint joins the runs and
 * applies the spacing minimum, and SumHeights adds the lines up. For x positions, NaturalDeviceX
 * measures from the start indent and LineDeviceX adds the alignment offset. That offset needs the
 * line's left-aligned end, so LeftAlignedX changes the line's alignment for a moment and restores
 * it.
 */
#include "core/measure/print_metrics.h"

#include <algorithm>

#include "core/fonts/font_realise.h"
#include "core/measure/field_lines.h"
#include "core/measure/justify.h"
#include "core/measure/line_context.h"
#include "core/measure/line_width.h"
#include "core/measure/object_cell.h"
#include "core/pages/repaginate.h"

namespace {

constexpr int kOneAndHalfNumerator = 15;
constexpr int kOneAndHalfDenominator = 10;

struct Extent {
    int Ascent = 0;
    int Descent = 0;
    int Leading = 0;

    // Each part takes its own maximum, so ascent and descent may come from different runs: 20 over
    // 5 joined with 12 over 9 gives 20 over 9.
    void Include(const Extent& other) {
        Ascent = std::max(Ascent, other.Ascent);
        Descent = std::max(Descent, other.Descent);
        Leading = std::max(Leading, other.Leading);
    }
};

// `lines` lines of text in one font on the device, as a field of several lines stands.
Extent FontExtent(Engine& engine, u16 font, Flags<CharStyle> styles, int lines) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, font);
    if (!record) return {};
    const TEXTMETRICW& metrics = record->Device().Metrics;
    const int ascent = metrics.tmAscent;
    const int descent = metrics.tmDescent;
    // The first line stands on the baseline and the others hang below it. With ascent 20, descent
    // 5 and three lines, the descent is 2 * 20 + 3 * 5 = 55.
    Extent extent{ascent, (lines - 1) * ascent + lines * descent, lines * static_cast<int>(metrics.tmExternalLeading)};
    // With ascent 20 and internal leading 4 the shift is 6, so one line of superscript has ascent
    // 26. If the leading exceeds half the ascent, the shift is negative and the maximum keeps the
    // plain value for one line.
    const int shift = ascent / 2 - static_cast<int>(metrics.tmInternalLeading);
    if (styles.Has(CharStyle::Superscript)) extent.Ascent = std::max(extent.Ascent, lines * (shift + ascent));
    if (styles.Has(CharStyle::Subscript)) extent.Descent = std::max(extent.Descent, lines * (shift + descent));
    return extent;
}

// A picture or an object stands on the baseline with its own ascent and descent, kept in screen pixels.
Extent CellExtent(Engine& engine, const RunRec& run) {
    const ObjectCell cell = ObjectCellOf(engine, run);
    const int ratio = engine.Device().RatioY;
    return {cell.Ascent * ratio / kFactorOne, cell.Descent * ratio / kFactorOne, 0};
}

Extent RunExtent(Engine& engine, const RunRec& run) {
    switch (run.Type) {
    case RunType::Picture:
    case RunType::Object: return CellExtent(engine, run);
    case RunType::ObjectRecord: {
        // The font comes from the record's head, not from the run. An unreadable record leaves the
        // cell zero, which asks for font 0.
        const ObjectCell cell = ObjectCellOf(engine, run);
        return FontExtent(engine, cell.Head.Format.Font, Flags<CharStyle>::FromBits(cell.Head.Format.Style), 1);
    }
    default: break;
    }
    if (IsFieldRun(run.Type)) {
        const FieldLines field = FieldLineCount(engine, run);
        return FontExtent(engine, field.Format.Font, Flags<CharStyle>::FromBits(field.Format.Style), field.Lines);
    }
    return FontExtent(engine, run.Format.Font, Flags<CharStyle>::FromBits(run.Format.Style), 1);
}

// Wider spacing asks for 18 or 24 points, whatever the fonts.
int SpacingMinimum(Engine& engine, const LineRec& line) {
    // With a twelve-point height of 50 pixels the minimum is 75 for one and a half spacing and 100
    // for double. Single spacing answers 0, which never exceeds a line's height.
    const int twelvePoints = engine.Device().TwelvePointHeight;
    switch (line.Spacing()) {
    case LineSpacing::OneAndHalf: return twelvePoints * kOneAndHalfNumerator / kOneAndHalfDenominator;
    case LineSpacing::Double: return 2 * twelvePoints;
    case LineSpacing::Single: break;
    }
    return 0;
}

u16 Clamped(int value) {
    // Values outside u16 stop at its ends instead of wrapping: 70000 becomes 65535.
    return static_cast<u16>(std::clamp(value, 0, 0xFFFF));
}

// The line's height with its surplus counted once more, as the height messages answer it.
i64 PrintedHeight(Engine& engine, const LineRec& line) {
    const PrintMetrics metrics = LineMeasureForPrint(engine, line);
    return i64{metrics.Height} + metrics.Surplus;
}

// Adds up the lines from `from` to `to`, both excluded when so asked; kHeightOverflow once the sum passes i32.
template <typename Last>
i32 SumHeights(Engine& engine, LineAddr from, Last isLast) {
    i64 sum = 0;
    for (LineRef& line : LinesFrom(engine, from)) {
        // The test comes before the addition, so the line it matches is left out. If it matches
        // none, the sum runs to the last line.
        if (isLast(line)) break;
        sum += PrintedHeight(engine, *line);
        if (sum > INT32_MAX) return kHeightOverflow;
    }
    return static_cast<i32>(sum);
}

// A blank in the font of the line's last run, for positions past its text.
int BlankDeviceWidth(Engine& engine, const LineRec& line) {
    RunAddr last;
    // The loop keeps just the address, and the last run is looked up again afterwards. A line
    // without runs gives 0.
    for (const RunRef& run : RunsOf(engine, line)) last = run.Address();
    const RunRef run = last ? RunAt(engine, last) : RunRef();
    return run ? RunCharWidth(engine, *run, L' ', FontSide::Device) : 0;
}

// The device x after `count` characters, from the line's start indent, without alignment.
int NaturalDeviceX(Engine& engine, const LineRef& line, u16 count) {
    if (LineIsSpread(*line)) LineJustifySpaces(engine, line);
    const LineContext context(engine, line);
    // Only characters the line holds are measured; for count 8 on a line of 5, three blanks are
    // added. LineMeasureWidth leaves the start indent out, so it is added here.
    const u16 inText = std::min(count, line->Count);
    int x = context.Start().Device + LineMeasureWidth(engine, line, inText).Device;
    if (count > inText) x += (count - inText) * BlankDeviceWidth(engine, *line);
    return x;
}

// Measures a line as if it were left-aligned, putting its alignment back afterwards.
int LeftAlignedX(Engine& engine, const LineRef& line, u16 count) {
    const Alignment align = line->Align();
    // This writes to the line record itself, so no return may come between the two SetAlign calls.
    line->SetAlign(Alignment::Left);
    const int x = NaturalDeviceX(engine, line, count);
    line->SetAlign(align);
    return x;
}

i32 AlignmentOffset(Engine& engine, const LineRef& line) {
    const Alignment align = line->Align();
    if (align != Alignment::Right && align != Alignment::Centre) return 0;
    const int end = LeftAlignedX(engine, line, LineAlignedCount(line.Address(), *line));
    const LineContext context(engine, line);
    // `end` already includes the start indent, so it is compared with the right indent's position
    // and not with a width. At 1000 against 800 the slack is 200, which gives 199 for right and
    // 100 for centre.
    const int slack = context.Indent().Right - end;
    return align == Alignment::Right ? slack - 1 : slack / 2;
}

}  // namespace

bool LineIsPrinted(const Engine& engine, const LineRec& line) {
    if (line.Has(LineFlag::Hidden)) return false;
    return !line.Has(LineFlag::ScreenOnly) || engine.View.OptionFlags.Has(OptionFlag::PrintScreenOnly);
}

PrintMetrics LineMeasureForPrint(Engine& engine, const LineRec& line) {
    if (!LineIsPrinted(engine, line)) return {};
    Extent extent;
    for (const RunRef& run : RunsOf(engine, line)) extent.Include(RunExtent(engine, *run));
    int height = extent.Ascent + extent.Descent + extent.Leading;
    PrintMetrics metrics{.Ascent = Clamped(extent.Ascent)};
    const int minimum = SpacingMinimum(engine, line);
    // A line without runs has height 0, so under wider spacing the whole minimum is its surplus.
    if (minimum > height) {
        metrics.Surplus = Clamped(minimum - height);
        height = minimum;
    }
    metrics.Height = static_cast<u32>(std::max(height, 0));
    return metrics;
}

DeviceX LineDeviceX(Engine& engine, const LineRef& line, u16 count) {
    // The offset depends on the whole line and not on `count`, so it is the same for every
    // position in it.
    const i32 offset = AlignmentOffset(engine, line);
    return {offset + NaturalDeviceX(engine, line, count), offset};
}

i32 DocHeightForPrint(Engine& engine) {
    const LineRef closing = LineAt(engine, kClosingLine);
    if (!closing) return 0;
    // A count of 1 or less means that the closing line holds nothing but its end mark. The sum
    // then stops at it; otherwise its height is added too.
    const bool markOnly = closing->Count <= 1;
    return SumHeights(engine, closing->Next,
                      [markOnly](const LineRef& line) { return markOnly && line.Address().IsClosing(); });
}

i32 DocHeightFromCaret(Engine& engine) {
    // With the caret on the first line of its page the sum is 0.
    const LinePlace start = LineFindPageStart(engine, CaretPlaceOf(engine));
    const LineAddr caret = engine.View.CaretLineAddr();
    return SumHeights(engine, start.Line, [caret](const LineRef& line) { return line.Address() == caret; });
}

i32 CaretLineHeight(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    // A height too large for i32 is capped here, where the sums answer kHeightOverflow.
    return line ? static_cast<i32>(std::min<i64>(PrintedHeight(engine, *line), INT32_MAX)) : 0;
}

i32 CaretLineNaturalWidth(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    // The result is an x and so includes the start indent; the closing line's end mark is left
    // out.
    return line ? LeftAlignedX(engine, line, LineAlignedCount(line.Address(), *line)) : 0;
}
