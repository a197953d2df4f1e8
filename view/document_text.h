// The text of the whole document and of single lines, as the text messages and WM_GETTEXTLENGTH count it.
#pragma once

#include "core/engine/engine.h"

// Characters of the document as plain text: CR LF after a paragraph or a line break, a form feed for a page break.
size_t DocGetTextLength(Engine& engine);

// The length of the line with this index, without the end mark of the document's last line. An index past the last
// line reads the last line.
u16 LineLengthAt(Engine& engine, u32 index);
