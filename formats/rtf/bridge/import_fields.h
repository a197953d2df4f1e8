// The fields of an RTF import. Every RTF field becomes an input field: its instruction in braces names the field-table
// entry, and its result is the entry's value. While a field is read, the text of its instruction and its result is
// collected, and it goes into the document when the field ends.
#pragma once

#include "core/engine/engine.h"
#include "formats/rtf/bridge/import_state.h"

LRESULT ImportFieldBegin(Engine& engine, RtfImportState& state);
LRESULT ImportFieldEnd(Engine& engine, RtfImportState& state);

// The instruction or result begins or ends.
void ImportInstruction(RtfImportState& state, bool begins);
void ImportResult(RtfImportState& state, bool begins);

// The field being read holds lines: its value keeps the breaks of its result.
void ImportFieldMultiLine(RtfImportState& state);
void ImportFieldWidth(Engine& engine, RtfImportState& state, int twips);

// A piece of text, wherever the field being read puts it.
LRESULT ImportTextPiece(Engine& engine, RtfImportState& state, const CvTextRun& run);

// A tab, a paragraph end or a line break: part of the result being read when that keeps it, else the result goes in
// as text first. True when the field took it.
[[nodiscard]] bool ImportFieldTakesTab(RtfImportState& state);
[[nodiscard]] bool ImportFieldTakesBreak(RtfImportState& state);

// The result collected so far goes in as text, and the field is no longer built from it. 0, or -1 on failure.
LRESULT ImportPendingResult(Engine& engine, RtfImportState& state);
