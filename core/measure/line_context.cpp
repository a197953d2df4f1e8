/*
 * Gathers what measuring a line needs, its text, tab stops, indents and start, so that runs can be
 * measured one after another from a running x position.
 */
#include "core/measure/line_context.h"

#include "core/document/line_storage.h"

LineContext::LineContext(Engine& engine, const LineRef& line)
    : At(line.Address()),
      Line(*line),
      engine_(engine),
      text_(LineTextOf(engine, *line)),
      tabs_(engine.Heap, line->TabTable),
      indents_(TabTableGetIndents(engine.View, tabs_.Stops())) {
    const int start = LineStartIndent(engine, Line, indents_);
    // Positions are worked out in device units first; the screen value is scaled back from them.
    start_ = {UnscaleByFactorX(engine.Device().Scale(), start), start};
}

// The room from the line's start to its right indent: 600 less a start of 100 gives 500 device
// units.
PixelPair LineContext::Area() const {
    const int area = indents_.Right - start_.Device;
    return {UnscaleByFactorX(engine_.Device().Scale(), area), area};
}

RunMeasurement LineContext::Measure(const RunRec& run, u16 runStart, PixelPair at, MeasureMode mode, u16 countLimit,
                                    int widthLimit, bool stop) const {
    const RunMeasureRequest request{
        .LineAt = At,
        .Line = Line,
        .Text = Text(),
        .Stops = Stops(),
        .Run = run,
        .RunStart = runStart,
        .Start = at,
        .CountLimit = countLimit,
        .WidthLimit = widthLimit,
        .Mode = mode,
        .Stop = stop,
    };
    return RunMeasure(engine_, request);
}

LineSpan MeasureLineSpan(Engine& engine, const LineContext& context, u16 count) {
    LineSpan span{.End = context.Start()};
    u32 runStart = 0;
    for (const RunRef& run : RunsOf(engine, context.Line)) {
        if (span.Measured >= count) break;
        // Each run gets what is left of the count: for runs of 5 and 4 and a count of 7, the
        // limits are 7 and then 2.
        const auto limit = static_cast<u16>(count - span.Measured);
        const RunMeasurement part =
            context.Measure(*run, static_cast<u16>(runStart), span.End, MeasureMode::Span, limit);
        span.End += part.Width;
        span.Measured += part.Count;
        runStart += run->Length;
        span.Last = *run;
        span.ToLineEnd = run->Next.IsNone() && runStart >= context.Line.Count;
    }
    return span;
}

u16 LineAlignedCount(LineAddr at, const LineRec& line) {
    // The closing line's last character is left out; the test for an empty line keeps 0 from
    // wrapping to 65535.
    return at.IsClosing() && line.Count > 0 ? static_cast<u16>(line.Count - 1) : line.Count;
}
