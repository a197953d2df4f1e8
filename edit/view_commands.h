// Commands on the caret, the whole document and the paragraphs at the caret, as the engine's messages ask for them
// and as typing, undo and find reuse them.
#pragma once

#include <optional>
#include <string_view>

#include "core/engine/engine.h"

// Inserts the text at the caret with undo, wrapping at the text width; with `indentToCaret` every further line starts
// under the caret. False when the document is not ready, is locked or the insertion failed; a failure also marks the
// document not ready and tells the parent.
[[nodiscard]] bool ViewInsertString(Engine& engine, std::wstring_view text, bool indentToCaret);

// Selects the whole document from its start; false when nothing could be selected.
[[nodiscard]] bool ViewSelectAll(Engine& engine);

enum class DocEdge : bool { Start, End };
void ViewCaretToDocEdge(Engine& engine, DocEdge edge);

// The caret to a column of a line, walking there and keeping the view around it. False while a field or an object is
// edited in place.
[[nodiscard]] bool ViewCaretToLineCol(Engine& engine, u16 column, u32 line);

// How ParaFlagsModify combines a paragraph's flag word with a value.
enum class ParaFlagMode : u8 { Assign = 0, Set = 1, Clear = 2, Alignment = 3, Spacing = 4 };

u16 ParaFlagsModify(u16 flags, u16 value, ParaFlagMode mode);

enum class Remeasure : bool { No, Yes };
enum class WholeParagraph : bool { No, Yes };

// Changes the flag words of the selected lines, or of the caret line, widened to whole paragraphs when asked.
void ParaApplyFlags(Engine& engine, u16 value, ParaFlagMode mode, Remeasure remeasure, WholeParagraph whole);

void ViewSetParaAlign(Engine& engine, u16 alignment);
void ViewSetLineSpacing(Engine& engine, u16 spacing);
// Both need a selection.
[[nodiscard]] bool ViewSetParaEditable(Engine& engine, bool editable);
[[nodiscard]] bool ViewSetParaFlag2000(Engine& engine, bool set);

// The low bytes of the character at the caret (high byte) and of the one before it, line ends counting as 13 or 10.
u16 ViewGetCaretChars(Engine& engine);

// The caret's x in the whole line, in document units.
i32 ViewCaretColumnUnits(Engine& engine);

// Switches redraw off, with a picture of the window to show meanwhile when asked, or on, repainting when asked.
void ViewSetRedrawEx(Engine& engine, bool on, bool repaint, bool snapshot);
