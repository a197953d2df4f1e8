// The keys of the owner that act on input fields: Ctrl+Tab from field to field, and Return and Escape, which the
// field editor hands to its owner, ending an edit in place with or without its value.
#include "base/scoped.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/field_edit.h"
#include "edit/field_props.h"
#include "edit/view_commands.h"
#include "view/key_actions.h"

namespace {

// The field search of Ctrl+Tab: enabled fields that accept input on lines shown, and text areas, around the
// document's ends.
constexpr u8 kNextFieldCode = 23;
constexpr u8 kPreviousFieldCode = 22;

FieldFound FindField(Engine& engine, bool backwards) {
    return FieldFindNext(engine, FieldIdList{}, backwards ? kPreviousFieldCode : kNextFieldCode);
}

// From an edit in place the value is stored first and the editor opens again on the field found, its value
// selected; a value refused, or no other field, keeps the edit where it is.
void MoveFromEdit(Engine& engine, bool backwards) {
    bool changed = false;
    if (!FieldEditSetValue(engine, changed) || EngineGone(engine)) return;
    const FieldFound found = FindField(engine, backwards);
    if (found.Answer == 0) return;
    FieldEditStore(engine, true);
    if (EngineGone(engine)) return;
    FieldEditPaint(engine, true, changed);
    if (!ViewCaretToLineCol(engine, found.Column, found.Line) || EngineGone(engine)) return;
    if (engine.View.CurRunType != RunType::MarkedText) SendMessageW(engine.Window, WM_CHAR, L' ', 0);
}

}  // namespace

KeyResult KeyFieldTab(Engine& engine, KeyPress& press) {
    EngineView& view = engine.View;
    if (IsFieldEditing(view)) {
        // What the edit tells the parent waits for the key to come up.
        view.StateFlags.Set(StateFlag::NotifyHeld);
        MoveFromEdit(engine, press.Shift);
        return KeyResult::Handled;
    }
    const auto held = OverrideFlags(view.StateFlags, StateFlag::NotifyHeld, true);
    KeyRemovePendingChar(engine);
    const FieldFound found = FindField(engine, press.Shift);
    if (found.Answer != 0) static_cast<void>(ViewCaretToLineCol(engine, found.Column, found.Line));
    return KeyResult::Handled;
}

// Word wrap may have laid the field's paragraph out again, which the whole view then shows.
KeyResult KeyFieldReturn(Engine& engine) {
    static_cast<void>(FieldEditEnd(engine, engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)));
    return KeyResult::Handled;
}

void KeyFieldEscape(Engine& engine) {
    if (!IsFieldEditing(engine.View)) return;
    FieldEditStore(engine, true);
    if (!EngineGone(engine)) FieldEditPaint(engine, false, false);
}
