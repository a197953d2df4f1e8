// The characters of one line changed in place: put in, taken out and blanked, with the text buffer sized to them and
// the runs fitted. What stands at a column is judged by its run, so that a character that merely has a placeholder's
// code is text like any other.
#pragma once

#include <string_view>

#include "core/document/record_ref.h"
#include "core/engine/engine.h"

// What the character at a column stands for.
enum class LineItem : u8 {
    None,      // the column is at or past the end of the text
    Text,      // a character, a tab included
    Object,    // the placeholder of a picture or an object, in the object's run
    Anchor,    // another character of an object or field run, which Delete and Backspace leave alone
    MarkOpen,  // a tab run's opening mark of marked text
    MarkClose,
};

LineItem LineItemAt(Engine& engine, const LineRec& line, u16 column);

// The character at `column`; 0 past the text.
wchar_t LineCharAt(Engine& engine, const LineRec& line, u16 column);

// The first column from `from` on that holds this mark in a tab run; none when the line holds none there.
std::optional<u16> LineFindMark(Engine& engine, const LineRec& line, wchar_t mark, u16 from);

// Puts `blanks` blanks and then the characters into the text at `column`, which lies within it; runs are the
// caller's. False, with the line unchanged, when the buffer cannot grow.
[[nodiscard]] bool LineTextInsert(Engine& engine, LineAddr at, u16 column, std::wstring_view chars, u16 blanks = 0);

// Takes `count` characters out of the text at `column`, and out of the runs, objects included; the line's height
// follows. The buffer shrinks to the new length, and goes at length 0. False when it could not shrink, with the
// characters gone.
[[nodiscard]] bool LineRemoveChars(Engine& engine, LineAddr at, u16 column, u16 count);

// Puts `count` blanks into the text at `column` and into the run in front of it, as a caret past the end of the text
// asks for: `column` is the end of the text, or on the closing line the place of its end mark.
[[nodiscard]] bool LinePad(Engine& engine, LineAddr at, u16 column, u16 count);

// The character at `column` becomes a blank; the runs stay as they are.
void LineBlankChar(Engine& engine, LineAddr at, u16 column);

// Gives the blanks and characters just put in at `column` their runs in the current format: a run of its own for
// every tab, a text run for each stretch between them. The current run type and the caret column are left as they
// were. A line given nothing gets one empty text run.
[[nodiscard]] bool LineFormatInserted(Engine& engine, LineAddr at, u16 column, std::wstring_view chars, u16 blanks = 0);
