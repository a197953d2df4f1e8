// The text of an RTF import: a piece's format becomes the caret format, and its text goes in at the caret.
#pragma once

#include <string_view>

#include "core/engine/engine.h"
#include "formats/rtf/bridge/import_state.h"

// The CharStyle bits of the run's flags and its raise or lower.
u8 RtfFlagsToAttributes(const CvTextRun& run);

// What the caret's font becomes when a run's font is looked up.
enum class FontOutcome : u8 {
    Taken,
    Unknown,  // the import's font table lacks the run's font, so the caret keeps its own
    Full,     // the document's font table had no room; the parent has been told
};

// The caret's attributes, font and colour from the run; `halfPoints` in place of the run's size.
FontOutcome ImportTakeFormat(Engine& engine, const RtfImportState& state, const CvTextRun& run, int halfPoints);

// Inserts the run's text at the caret in its format, or `text` in its place when given. Hidden text is left out.
// 0, or -1 when the font or the text could not be added; without its font the text goes in in the caret's.
LRESULT RtfImportCharFormat(Engine& engine, const RtfImportState& state, const CvTextRun& run);
LRESULT RtfImportCharFormat(Engine& engine, const RtfImportState& state, const CvTextRun& run, std::wstring_view text);

// The text the run carries; empty for none.
std::wstring_view TextOf(const CvTextRun& run);
