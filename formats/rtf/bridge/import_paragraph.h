// The paragraphs of an RTF import: alignment, spacing, indents and tab stops of the caret paragraph, and the breaks
// that end lines, paragraphs and pages.
#pragma once

#include "core/engine/engine.h"
#include "formats/rtf/bridge/import_state.h"

// The RTF's \sl in twips: below a line and a quarter single, below two lines one and a half, else double.
LineSpacing SpacingOfTwips(int twips);

void ImportAlign(Engine& engine, Alignment alignment);
void ImportSpacing(Engine& engine, int twips);

// \pard: the caret paragraph drops its stops and indents, and the current format its paragraph values.
LRESULT ImportParagraphDefaults(Engine& engine, RtfImportState& state);

// Which indent an RTF word moves, and how its value counts.
enum class IndentWord : u8 {
    Left,       // from the left edge
    Right,      // from the right edge of the text
    FirstLine,  // from the left indent
    Width,      // the right indent, as the width from the left indent
};
LRESULT ImportIndent(Engine& engine, RtfImportState& state, IndentWord word, int twips);

// A stop of the pending kind at `twips`. A paragraph whose table is full refuses it (-1).
LRESULT ImportTabStop(Engine& engine, RtfImportState& state, int twips);

// Ends the caret line as a paragraph or as a line of one, carrying the table on when this paragraph set stops.
enum class BreakKind : bool { Line, Paragraph };
LRESULT ImportBreak(Engine& engine, const RtfImportState& state, BreakKind kind);

// The line before the caret line is followed by a page break.
LRESULT ImportPageBreak(Engine& engine);
