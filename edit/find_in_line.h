// Searching one piece of a line for a pattern, forward for its first hit or backward for its last.
#pragma once

#include <string_view>

#include "edit/find_extent.h"
#include "include/integers.h"

// What is sought, and how.
struct FindQuery {
    const wchar_t* Pattern = nullptr;  // zero-terminated and not empty
    PatternShape Shape;
    bool IgnoreCase = false;
    bool WholeWords = false;
};

// The columns of a line that a search looks at: from Start up to, not including, End.
struct LinePiece {
    u16 Start = 0;
    u16 End = 0;
};

enum class PieceOutcome : u8 { Hit, None, NoMemory };

struct PieceSearch {
    PieceOutcome Outcome = PieceOutcome::None;
    HitExtent Hit;  // with Hit: the columns of the line that the hit covers
};

// `line` is the line's searchable text; the piece lies within it. The search works on copies of the piece and the
// pattern on the host's heap, and answers NoMemory when the heap refuses them.
PieceSearch FindInLineForward(std::wstring_view line, LinePiece piece, const FindQuery& query);
PieceSearch FindInLineBackward(std::wstring_view line, LinePiece piece, const FindQuery& query);

// The last of the occurrences that searching from the start finds, each search going on behind the previous hit; null
// when there is none or the pattern is empty.
const wchar_t* FindLastOccurrence(const wchar_t* text, const wchar_t* pattern);
