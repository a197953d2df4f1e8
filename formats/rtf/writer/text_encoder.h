// Writes UTF-16 text as RTF that reads back as the same characters.
#pragma once

#include "formats/rtf/writer/target.h"

enum class RtfTextKind {
    Run,          // line ends become breaks
    Information,  // takes its fallback bytes from the C runtime's locale
    Name,         // of a font or a style, where ";" would end it
};

// Whether a character beyond ASCII may stand as a byte, where that byte reads back as the character.
enum class RtfBytes : bool { Never, WhereTheyReadBack };

// Writes one text that a control word precedes. `codePage` is the one that a reader will decode its bytes with, and
// the one the fallbacks of Unicode characters are made in.
void RtfWriteText(RtfTarget& target, std::wstring_view text, RtfTextKind kind, UINT codePage,
                  RtfBytes bytes = RtfBytes::WhereTheyReadBack);
