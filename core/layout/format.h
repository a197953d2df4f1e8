// Keeping the lines of paragraphs filled: every line holds what fits between its indents on the reference device, the
// overflow of a line moves down into the next line of its paragraph or onto a new continuation line, and the start of
// the next line moves up when it fits into the room left. Three formatters share the same pass: around the caret after
// an edit, over the paragraphs of the selection after a change of format, and over the whole document.
#pragma once

#include "core/engine/engine.h"

enum class LayoutResult : u8 {
    Unchanged,
    Changed,
    Failed,  // memory ran out; the lines changed so far stay as they are
};

enum class ParagraphScope : u8 {
    AroundCaret,  // from the line before the caret line, stopping once the lines after the caret are left alone
    Whole,        // the whole paragraph of the caret
};

enum class DocumentScope : u8 { All, FromCaret };

LayoutResult FormatParagraph(Engine& engine, ParagraphScope scope);

// Shows its progress with the label "Format: ".
LayoutResult FormatDocument(Engine& engine, DocumentScope scope);

// The paragraphs that hold the lines of the selection.
LayoutResult FormatFromLine(Engine& engine);
