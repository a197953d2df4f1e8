#include "view/document_text.h"

#include "core/document/line_walks.h"
#include "core/document/record_ref.h"

namespace {

constexpr size_t kLineBreakChars = 2;  // CR LF
constexpr size_t kPageBreakChars = 1;  // form feed

size_t PlainLength(const LineRec& line) {
    size_t length = line.Count;
    if (line.LineFlags().HasAny({LineFlag::Wrapped, LineFlag::ParagraphEnd})) length += kLineBreakChars;
    if (line.Has(LineFlag::ManualPageBreak)) length += kPageBreakChars;
    return length;
}

}  // namespace

// The document's last line holds the end mark and a paragraph end, which plain text leaves out.
size_t DocGetTextLength(Engine& engine) {
    size_t length = 0;
    for (LineRef& line : AllLines(engine)) length += PlainLength(*line);
    return length >= kLineBreakChars ? length - kLineBreakChars : 0;
}

u16 LineLengthAt(Engine& engine, u32 index) {
    const i64 distance = i64{index} - engine.View.CaretLine;
    const CountWalk walk = LineWalkCount(engine, static_cast<i32>(distance), WalkLines::Shown);
    const LineRef line = LineAt(engine, walk.Line);
    if (!line) return 0;
    const bool last = walk.Line.IsClosing();
    return last && line->Count > 0 ? static_cast<u16>(line->Count - 1) : line->Count;
}
