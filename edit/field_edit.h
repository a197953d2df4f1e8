// Editing an input field's value in place: a small engine window of the owner's, the field editor, lies over the
// field and takes the keys; when the edit ends its text becomes the field's value, stored by the engine or by the
// parent, which may refuse it and keep the edit open.
#pragma once

#include "core/engine/engine.h"

// Opens the editor on the field at the caret for the character typed; false when nothing opened.
[[nodiscard]] bool FieldEditBegin(Engine& engine, wchar_t character);

// Stores the value and closes the editor; true at once without an open edit. False when the value was refused, the
// edit then stays open. With `repaint` the main window or its panes are drawn again.
[[nodiscard]] bool FieldEditEnd(Engine& engine, bool repaint);

// Takes the editor's text as the field's value. `changed` is set when the field must be laid out again.
[[nodiscard]] bool FieldEditSetValue(Engine& engine, bool& changed);

// Hides the editor and reports the field's text to the parent.
void FieldEditStore(Engine& engine, bool caretAnew);

// Shows the field where the editor was: its old value when not stored.
void FieldEditPaint(Engine& engine, bool stored, bool changed);

// Moves an open editor with the text.
void FieldEditMove(EngineView& view, int dx, int dy);

// Inside an editor window, after a character or a re-layout.
void FieldEditPlaceUpdate(Engine& engine);
void FieldEditFitHeight(Engine& engine);
