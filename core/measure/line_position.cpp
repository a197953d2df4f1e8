/*
 * Converts between character positions and screen x by measuring a line run by run from its start
 * indent. Both directions work in the line's own coordinates, without scroll offset or alignment,
 * and apply those two at the edge: LineCharToX on its result, LineXToChar on the x it is given and
 * again on the x it answers. On a spread line the blanks' shares are worked out before the runs
 * are measured.
 */
#include "core/measure/line_position.h"

#include <algorithm>

#include "core/measure/justify.h"
#include "core/measure/line_context.h"
#include "core/measure/line_width.h"

namespace {

// What right or centre alignment moves a line by. A right-aligned line keeps a pixel to the right indent.
PixelPair AlignmentSlack(Engine& engine, const LineContext& context, const LineRef& line) {
    const Alignment align = line->Align();
    if (align != Alignment::Right && align != Alignment::Centre) return {};
    const PixelPair area = context.Area();
    const PixelPair width = LineMeasureWidth(engine, line, LineAlignedCount(line.Address(), *line));
    // Screen and device are worked out separately. With room 100 and 60 used, right alignment
    // gives 39 and centre 20; a right-aligned line that uses all 100 gives 0, never a negative
    // slack.
    const auto slack = [align](int room, int used) {
        if (align == Alignment::Right) return used + 1 <= room ? room - used - 1 : 0;
        return used <= room ? (room - used) / 2 : 0;
    };
    return {slack(area.Screen, width.Screen), slack(area.Device, width.Device)};
}

void PrepareSpread(Engine& engine, const LineRef& line) {
    if (LineIsSpread(*line)) LineJustifySpaces(engine, line);
}

// The widths of the character before `index`, in the run that holds it: a blank's share on a spread line, and a blank
// past the text.
PixelPair CharBefore(Engine& engine, const LineContext& context, const RunRec& run, u16 index) {
    // `index` must be at least 1. A blank with no recorded share falls through to its font's own
    // width.
    const std::span<const wchar_t> text = context.Text();
    const u16 at = static_cast<u16>(index - 1);
    const wchar_t character = at < text.size() && at < context.Line.Count ? text[at] : L' ';
    if (character == L' ' && LineIsSpread(context.Line)) {
        if (const JustifySpace* blank = JustifiedBlank(engine.Doc, context.At, at))
            return {static_cast<int>(blank->ScreenJustified), static_cast<int>(blank->DeviceJustified)};
    }
    RunFontWidths font(engine, run);
    return font.Of(character);
}

int BlankScreenWidth(Engine& engine, const RunRec& run) {
    RunFontWidths font(engine, run);
    return font.Of(L' ').Screen;
}

}  // namespace

int LineCharToX(Engine& engine, const LineRef& line, u16 index) {
    const LineContext context(engine, line);
    PixelPair x = context.Start();
    if (index > 0 && line->Count > 0) {
        PrepareSpread(engine, line);
        const LineSpan span = MeasureLineSpan(engine, context, index);
        x = span.End;
        // Positions past the text are blanks of the last run's font.
        if (span.Measured < index)
            x.Screen += static_cast<int>(index - span.Measured) * BlankScreenWidth(engine, span.Last);
    } else if (index > 0 && line->FirstRun()) {
        // A line without characters has nothing to measure, so each position counts as a blank of
        // its first run. Without a run, x stays at the start indent.
        const RunRef first = RunAt(engine, line->FirstRun());
        if (first) x.Screen += index * BlankScreenWidth(engine, *first);
    }
    return x.Screen - engine.View.HScrollOffset + AlignmentSlack(engine, context, line).Screen;
}

LineHit LineXToChar(Engine& engine, const LineRef& line, int x, HitRounding rounding) {
    const LineContext context(engine, line);
    const PixelPair slack = AlignmentSlack(engine, context, line);
    // The limit is x in the line's own coordinates: x 50 with scroll offset 100 and slack 20 gives
    // 130. The returned ScreenX undoes this.
    const int limit = x + engine.View.HScrollOffset - slack.Screen;
    PrepareSpread(engine, line);
    const MeasureMode mode = rounding == HitRounding::Before ? MeasureMode::HitTestExact : MeasureMode::HitTest;
    PixelPair at = context.Start();
    u32 index = 0;
    u32 runStart = 0;
    RunMeasurement last;
    RunRec lastRun{};
    for (const RunRef& run : RunsOf(engine, *line)) {
        last = context.Measure(*run, static_cast<u16>(runStart), at, mode, kNoCountLimit, limit);
        lastRun = *run;
        at += last.Width;
        index += last.Count;
        if (at.Screen >= limit || last.Stop) break;
        runStart += run->Length;
    }
    // Past x by more than the slack that rounding allows: the position before the last character or object.
    if (index > 0 && line->Count > 0) {
        const bool text = lastRun.IsText();
        const PixelPair stepped = text ? CharBefore(engine, context, lastRun, static_cast<u16>(index)) : last.Width;
        // If a character 10 wide ends at 110, Nearest allows 5: a limit of 106 keeps the position
        // after it, and 103 steps back to 100. Before allows nothing, so any overshoot steps back.
        const int allowed = rounding == HitRounding::Nearest ? stepped.Screen / 2 : 0;
        if (at.Screen - limit > allowed) {
            // Text steps back one character, any other run by all it counted. An object that the
            // rounding hit test refused has count and width 0, so nothing moves.
            index -= text ? 1 : std::min<u32>(index, last.Count);
            at -= stepped;
        }
    }
    // DeviceX leaves the alignment out, unlike ScreenX; Slack carries it for the caller to add.
    return {.Index = static_cast<u16>(index),
            .ScreenX = at.Screen - engine.View.HScrollOffset + slack.Screen,
            .DeviceX = at.Device,
            .Slack = slack};
}

void CaretXFromColumn(Engine& engine) {
    if (const LineRef caret = CaretLineOf(engine))
        engine.View.CaretX = LineCharToX(engine, caret, engine.View.CaretColumn);
}
