// Checking a fragment from outside before any of it goes into the document: every count, length and index that the
// insertion will follow is walked once here, exactly as the insertion walks it, against the sizes of both blocks.
#pragma once

#include <optional>
#include <span>

#include "core/engine/engine.h"
#include "edit/fragment/fragment_layout.h"

// What a sound fragment asks of the caret line.
struct FragmentShape {
    u32 Lines = 0;
    u16 FirstCount = 0;  // characters of the first line record
    u16 LastCount = 0;
};

// None when the scrap and the text do not hold together: a record or its text beyond its block, runs that do not
// cover their line's count, a line the document cannot store, a tab stop of no known kind, or what this reader does
// not bring into a document: pictures and input fields.
std::optional<FragmentShape> FragmentCheck(const FragmentHeader& header, std::span<const u8> scrap,
                                           std::span<const wchar_t> text);

// Whether the lines that take the fragment's first and last records stay within a line's limit. A fragment of one
// line that would bring the caret line to what typing stops at is given the line's first part alone.
bool FragmentFitsCaretLine(Engine& engine, const FragmentShape& shape);

// A single-line fragment splits the caret line first when the line would reach this many characters.
bool FragmentSplitsCaretLine(Engine& engine, const FragmentShape& shape);
