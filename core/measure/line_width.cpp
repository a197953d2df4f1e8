/*
 * Measures a line's text by running MeasureLineSpan from the start indent and then taking that
 * indent off the end x. LineMeasureWidth does this for one line on both scales, and
 * DocMaxLineWidth takes the largest screen result over the document.
 */
#include "core/measure/line_width.h"

#include <algorithm>

#include "core/measure/line_context.h"

namespace {

// A soft-wrapped line that ends in a blank, measured to its end, leaves that blank out.
bool EndsInSoftBlank(const LineContext& context, const RunRec& last, u32 measured) {
    const std::span<const wchar_t> text = context.Text();
    const bool blank = measured > 0 && measured <= text.size() && text[measured - 1] == L' ';
    return blank && last.IsText() && !context.Line.Has(LineFlag::ParagraphEnd);
}

}  // namespace

PixelPair LineMeasureWidth(Engine& engine, const LineRef& line, u16 count) {
    if (count == 0) return {};
    const LineContext context(engine, line);
    LineSpan span = MeasureLineSpan(engine, context, count);
    // Only a span that reaches the line's end drops its blank. For a shorter count the blank lies
    // inside the text and keeps its width.
    if (span.ToLineEnd && EndsInSoftBlank(context, span.Last, span.Measured)) {
        RunFontWidths font(engine, span.Last);
        span.End -= font.Of(L' ');
    }
    span.End -= context.Start();
    return span.End;
}

int DocMaxLineWidth(Engine& engine) {
    int widest = 0;
    // Indents are not part of these widths, and a document without text gives 0.
    for (LineRef& line : AllLines(engine)) {
        const u16 count = LineAlignedCount(line.Address(), *line);
        widest = std::max(widest, LineMeasureWidth(engine, line, count).Screen);
    }
    return widest;
}
