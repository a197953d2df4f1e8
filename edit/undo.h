// Undo: the document's list of undo records, newest first, one step back at a time.
//
// An edit that is asked for undo hands the list a record of how to take it back; taking it back replays the reverse
// edit through the ordinary operations with their own undo off. Each add function below does nothing unless the view's
// undo is on, the list exists and is not replaying, so editing calls them without asking; a record that cannot be had
// is left out and the edit goes on.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "core/picture/picture_obj.h"
#include "edit/edit_options.h"
#include "edit/fragment/fragment.h"

// Makes the document's list at set-up when the view's undo is on, else none. Without memory there is none either, and
// the document goes on without undo.
void UndoListSetUp(Engine& engine);

class UndoList;

// The document's list, whether or not the view's undo is on; null when set-up made none.
UndoList* UndoListOf(const Engine& engine);

// The view's undo is on and the document has a list.
bool UndoIsOn(const Engine& engine);

// Whether an edit asked for undo leaves a record: the view's undo is on and the document has a list.
bool UndoWanted(const Engine& engine, WithUndo undo);

// An edit shifts text and leaves no record, so the places that the records keep no longer hold: every record goes.
// The replay of an undo keeps the records it has not reached.
void UndoForgetShiftedPlaces(Engine& engine);

// Typed characters merge into one record while the caret goes on behind them. `pad` blanks were put in front of the
// character because the caret stood past the line's end.
void UndoAddTyping(Engine& engine, u16 pad);
// A typed tab: never merges, and is never merged into.
void UndoAddTab(Engine& engine, u16 pad);
// Before Delete takes the character at the caret.
void UndoAddDeleteChar(Engine& engine, wchar_t character);
// Before Backspace takes the character before the caret; the record keeps the place and the format of that character.
void UndoAddBackspace(Engine& engine, wchar_t character);
// Before a picture is deleted, with the caret where it stands: the record keeps a copy of its bitmap or metafile, and
// none is made when that copy cannot be had.
void UndoAddPicture(Engine& engine, const PictureObj& picture, ObjectSide side);
// After Enter, with the caret at the start of the second part.
void UndoAddBreak(Engine& engine);
// Before Ctrl+N opens a line above the caret line.
void UndoAddLineAbove(Engine& engine);
// As two lines are joined, with the caret where the seam is: Delete adds before the join, the caret at or `pad` blanks
// past the first line's end; Backspace adds once the lines are one. `removedEnd` is how the first line ended (its
// Wrapped and ParagraphEnd flags), which the undo puts back.
enum class JoinKey : bool { Delete, Backspace };
void UndoAddJoin(Engine& engine, JoinKey key, u16 pad, Flags<LineFlag> removedEnd);
// After an insertion of text, for the range from `start` to the caret.
void UndoAddInsertion(Engine& engine, TextPos start);
// After a paste, for the pasted range.
void UndoAddPasted(Engine& engine, const SelBlock& range);
// Before the selection's ranges are deleted, with the copy of them that the record takes over. The record keeps the
// head range and the consent flag. A copy without both blocks, as of a range of no characters, makes no record.
void UndoAddRangeDeletion(Engine& engine, EngineFragment fragment);
// Before a cut deletes the selection: as a range deletion, but the record keeps copies of the blocks, which go to the
// clipboard.
void UndoAddCut(Engine& engine, const EngineFragment& fragment);

// Takes back the newest record and up to `further` more, with redraw off meanwhile. False when the list was empty or
// a step failed.
[[nodiscard]] bool UndoPerform(Engine& engine, u32 further);
// The view's undo is on and the list holds a record.
bool UndoCanUndo(const Engine& engine);

// The type of the record at `index`, 0 the newest; kNoUndoType (edit/undo_list.h) when there is none.
u16 UndoGetType(const Engine& engine, size_t index);
// The most records kept; 0 without a list.
i16 UndoGetDepth(const Engine& engine);
// At least 1, dropping the oldest records beyond it.
void UndoSetDepth(Engine& engine, i16 depth);
// Deletes every record; the depth stays.
void UndoClear(Engine& engine);
