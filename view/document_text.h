// The text of the whole document and of single lines, as the text messages and the standard text messages read and
// write it.
#pragma once

#include <span>
#include <string_view>

#include "core/engine/engine.h"

// Characters of the document as plain text: CR LF after a paragraph or a line break, a form feed for a page break.
size_t DocGetTextLength(Engine& engine);

// The document as plain text from its first line on, as much as fits with a NUL behind it; the end mark is left out.
// Answers the characters written plus one.
size_t DocGetText(Engine& engine, std::span<wchar_t> buffer);

// Replaces the whole document by the text, in the current format, wrapped at the text width. False when the text
// could not be inserted.
bool DocSetText(Engine& engine, std::wstring_view text);

// The length of the line with this index, without the end mark of the document's last line. An index past the last
// line reads the last line.
u16 LineLengthAt(Engine& engine, u32 index);

// Copies the caret line's text from `start` on, with a NUL behind it, as far as the buffer holds. Answers the
// characters copied plus one, at most the buffer's size; 0, with an empty string where there is room, when nothing
// lies at or after `start`.
size_t LineCopyTextFrom(Engine& engine, std::span<wchar_t> buffer, u16 start);

// Writes the characters over the caret line's text from the caret column on, leaving its runs and length alone.
// False, changing nothing, when they would reach past the line's text or onto the end mark.
bool LineOverwriteChars(Engine& engine, std::span<const wchar_t> characters);
