// The smallest edits at the caret: typing a character, ending a line or a paragraph, opening a line above the caret
// line, and the unchecked insertion of the native readers.
//
// A refusal (a protected paragraph, a line that takes text only between its marks) beeps and counts as done: every
// operation answers false only when memory ran out or a re-layout failed, with the document as far as it got.
#pragma once

#include <optional>
#include <string_view>

#include "core/engine/engine.h"
#include "edit/edit_options.h"
#include "edit/range_delete.h"

// What comes in at the caret takes the selection's place: it is cut or deleted when the view says so, else the
// selection only ends. A deletion refused by the parent or a protected line leaves the selection.
DeleteOutcome InputReplaceSelection(Engine& engine, WithUndo undo);

// Types one UTF-16 code unit at the caret, in insert or overwrite mode, replacing a selection first when the view
// says so. Keys that wait in the queue are typed at once, and the layout follows when none is left.
[[nodiscard]] bool TypeChar(Engine& engine, wchar_t character, WithUndo undo);

struct BreakOptions {
    Repaint Redraw = Repaint::No;
    bool CarryTabs = true;     // the second part gets a copy of the paragraph's tab table
    bool ParagraphEnd = true;  // false: a line break inside the paragraph
    WithUndo Undo = WithUndo::No;
};

// Splits the caret line at the caret; the new line goes in front and the caret goes to the start of the second part.
// In overwrite mode it only moves the caret to the next line, except on the last line.
[[nodiscard]] bool TextInsertBreak(Engine& engine, const BreakOptions& options);

// Opens an empty line in front of the caret line and puts the caret on it.
[[nodiscard]] bool TextInsertLineAbove(Engine& engine, WithUndo undo);

// Puts the characters into the caret line at the caret in the current format, as the given run type, with no
// protection check, no undo, no layout and no repaint. False when the line cannot hold them.
[[nodiscard]] bool TextInsertAtCaret(Engine& engine, std::wstring_view text, RunType type);

// A caret past the end of the text stands on blanks: they become real ones, in the format of the text before them.
// The count of blanks added, or nothing when the text could not grow.
[[nodiscard]] std::optional<u16> LinePadToCaret(Engine& engine);
