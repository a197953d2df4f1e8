// The actions of the key table, which KeyDownHandle (view/keyboard.cpp) chooses by the virtual key, and what they
// share.
#pragma once

#include "edit/selection_highlight.h"
#include "view/keyboard.h"

// One key press as the handler found it.
struct KeyPress {
    CaretSnapshot Before;  // the caret before the key
    bool Shift = false;
    bool Ctrl = false;
};

using KeyAction = KeyResult (*)(Engine& engine, KeyPress& press);

// view/key_edits.cpp: the keys that change the text.
KeyResult KeyBackspace(Engine& engine, KeyPress& press);
KeyResult KeyDeleteForward(Engine& engine, KeyPress& press);
KeyResult KeyTab(Engine& engine, KeyPress& press);
KeyResult KeyReturn(Engine& engine, KeyPress& press);
KeyResult KeyEscape(Engine& engine, KeyPress& press);
KeyResult KeyInsert(Engine& engine, KeyPress& press);

// view/field_keys.cpp: Ctrl+Tab between input fields, and Return and Escape in a field edited in place.
KeyResult KeyFieldTab(Engine& engine, KeyPress& press);
KeyResult KeyFieldReturn(Engine& engine);
void KeyFieldEscape(Engine& engine);

// view/key_line_ends.cpp: Home and End, on the line and with Ctrl in the document.
KeyResult KeyHome(Engine& engine, KeyPress& press);
KeyResult KeyEnd(Engine& engine, KeyPress& press);

// The selection as the keys end it: the highlight goes at once.
void KeySelectionEnd(Engine& engine);

// The selection follows the caret: a caret without a selection becomes its anchor first.
void KeySelectionExtend(Engine& engine, const CaretSnapshot& before);

// Takes this window's WM_CHAR from the queue, so that the key that produced it does not also type it.
void KeyRemovePendingChar(const Engine& engine);

inline bool IsReadOnly(const EngineView& view) {
    return view.OptionFlags.Has(OptionFlag::ReadOnly);
}

// Read-only without a caret: the keys neither select nor move there.
inline bool IsCaretless(const EngineView& view) {
    return IsReadOnly(view) && !view.OptionFlags.Has(OptionFlag::ReadOnlyCaret);
}

inline bool IsFieldEditing(const EngineView& view) {
    return view.StateFlags.Has(StateFlag::Locked);
}

inline u16 RunTypeValue(const EngineView& view) {
    return static_cast<u16>(view.CurRunType);
}
