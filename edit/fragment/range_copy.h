// Copying one line's part of a range: its characters to the text block and, for a fragment, its line record to the
// scrap. A copy runs every line twice, first into writers that only count, so that both blocks are sized exactly.
#pragma once

#include "core/engine/engine.h"
#include "edit/fragment/span_writer.h"

// Whether the copied part takes the line's end with it: its CR LF and form feed, its tab table and paragraph data.
enum class LineEnd : bool { NotCopied, Copied };

// Columns of one line, the end excluded. Columns past the text are cut to it.
struct LinePart {
    u16 From = 0;
    u16 To = 0;
    LineEnd End = LineEnd::NotCopied;
};

// Appends the line record and the characters of the part. False when a record cannot be read, and at a picture.
[[nodiscard]] bool RangeCopyScrap(Engine& engine, ScrapWriter& scrap, TextWriter& text, LineAddr line, LinePart part);

// Appends only the characters, by the same rules; objects other than fields give none.
[[nodiscard]] bool RangeCopyText(Engine& engine, TextWriter& text, LineAddr line, LinePart part);
