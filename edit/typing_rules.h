// What typing, line breaks and typed tabs agree on: which lines refuse typed text, and how long a line may grow.
#pragma once

#include "core/document/record_ref.h"
#include "core/engine/engine_view.h"

// Typing breaks a line before its text reaches this many characters; a text buffer holds fewer than 8192.
constexpr u32 kTypedLineLimit = 8176;
constexpr u32 kLineCapacity = 8191;

// A protected paragraph, while the view does not let protected paragraphs be edited.
bool IsLockedParagraph(const EngineView& view, const LineRec& line);

// Typed text is refused in a locked paragraph and in a paragraph that takes text only between its marks; between the
// marks, where the current run is marked text, it is taken.
bool RefusesTypedText(const EngineView& view, const LineRec& line);

// Whether a character from the keyboard is typed as text: control characters and DEL are not.
bool IsTypedCharacter(wchar_t character);

// Refusals beep and count as done.
void BeepRefusal();

// The run type that new text in the current format gets: a tab or an object format gives plain text.
RunType TypedRunType(const EngineView& view);

// The characters the line holds once `added` more are put in at `column`, blanks in front of them where the column
// lies past the text. Counted wide, so that a column far past the end cannot wrap.
u32 LengthWith(const LineRef& line, u16 column, u32 added);
