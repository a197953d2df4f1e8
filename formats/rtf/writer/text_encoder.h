// Writes UTF-16 text as RTF that reads back as the same characters.
#pragma once

#include "formats/rtf/writer/target.h"

enum class RtfTextKind {
    Run,          // line ends become breaks
    Information,  // takes its fallback bytes from the C runtime's locale
    Name,         // of a font or a style, where ";" would end it
};

// Writes one text that a control word precedes. `codePage` is the one that a reader will decode its bytes with.
void RtfWriteText(RtfTarget& target, std::wstring_view text, RtfTextKind kind, UINT codePage);
