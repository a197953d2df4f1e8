// The keys of the table that change the text: Backspace, Delete, Tab, Return, and Escape and Insert beside them.
#include "base/scoped.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/clipboard.h"
#include "edit/delete_keys.h"
#include "edit/paste.h"
#include "edit/range_delete.h"
#include "edit/tab_insert.h"
#include "edit/typing.h"
#include "include/engine_notifications.h"
#include "view/key_actions.h"

namespace {

// Run types from here on are input fields that the parent activates itself.
constexpr u16 kParentActivatedField = 10;

bool HasSelection(const EngineView& view) {
    return view.StateFlags.Has(StateFlag::Selection);
}

bool AtText(const EngineView& view) {
    return RunTypeValue(view) < static_cast<u16>(RunType::ObjectRecord);
}

KeyResult Beep() {
    MessageBeep(0);
    return KeyResult::Handled;
}

KeyResult Outcome(bool done) {
    return done ? KeyResult::Handled : KeyResult::Failed;
}

// Shift and the cut-on-replace switch agree: the selection only goes. Otherwise it goes to the clipboard.
KeyResult RemoveSelection(Engine& engine, const KeyPress& press) {
    if (press.Shift != engine.View.OptionFlags.Has(OptionFlag::CutOnReplace)) {
        return Outcome(TextDeleteRange(engine, Announce::Yes, WithUndo::Yes) != DeleteOutcome::Failed);
    }
    return Outcome(SelectionCut(engine, WithUndo::Yes));
}

KeyResult TabOutsideField(Engine& engine, const KeyPress& press) {
    const EngineView& view = engine.View;
    KeyRemovePendingChar(engine);
    if (press.Shift || !view.IsReady() || !AtText(view)) return Beep();
    KeySelectionEnd(engine);
    return Outcome(TextInsertTab(engine, Interactive::Yes, WithUndo::Yes));
}

// Return where the caret stands on an object: the parent, or the object itself, decides what activates it.
KeyResult ActivateObject(Engine& engine) {
    const u16 type = RunTypeValue(engine.View);
    if (engine.View.CurRunType == RunType::Picture) {
        NotifyParent(engine, WLN_PICTUREACTIVATE);
    } else if (engine.View.CurRunType == RunType::Object) {
        ObjEditActivateHook(engine);
    } else if (type >= kParentActivatedField) {
        NotifyParent(engine, WLN_FIELDACTIVATE);
    }
    return KeyResult::Handled;
}

}  // namespace

KeyResult KeyBackspace(Engine& engine, KeyPress& press) {
    const EngineView& view = engine.View;
    KeyRemovePendingChar(engine);
    if (IsReadOnly(view)) return KeyResult::Handled;
    if (!AtText(view) || !view.IsReady()) return Beep();
    if (HasSelection(view)) return RemoveSelection(engine, press);
    return Outcome(TextDeleteBackward(engine, WithUndo::Yes));
}

// A picture at the caret is copied to the clipboard before it goes unless cut-on-replace is on.
KeyResult KeyDeleteForward(Engine& engine, KeyPress& press) {
    const EngineView& view = engine.View;
    if (IsReadOnly(view)) return KeyResult::Handled;
    if (HasSelection(view)) return RemoveSelection(engine, press);
    const bool picture = view.CurRunType == RunType::Picture;
    if ((!AtText(view) && !picture) || !view.IsReady()) return Beep();
    if (press.Shift || press.Ctrl) return KeyResult::Handled;
    if (!picture) return Outcome(TextDeleteForward(engine, WithUndo::Yes));
    if (!view.OptionFlags.Has(OptionFlag::CutOnReplace) && !ClipboardCopySelection(engine)) return KeyResult::Failed;
    return Outcome(TextDeleteChar(engine, WithUndo::Yes, ObjectSide::AfterCaret));
}

// Ctrl+Tab goes to the next input field, and from an edit in place on to it.
KeyResult KeyTab(Engine& engine, KeyPress& press) {
    EngineView& view = engine.View;
    if (press.Ctrl) return KeyFieldTab(engine, press);
    if (IsReadOnly(view)) {
        if (press.Shift && !IsFieldEditing(view)) MessageBeep(0);
        return KeyResult::Handled;
    }
    // The editor in place keeps the key, and what it tells the parent waits for the key to come up.
    if (IsFieldEditing(view)) {
        view.StateFlags.Set(StateFlag::NotifyHeld);
        return KeyResult::Handled;
    }
    const auto held = OverrideFlags(view.StateFlags, StateFlag::NotifyHeld, true);
    return TabOutsideField(engine, press);
}

// Return inside an edit in place commits the field.
KeyResult KeyReturn(Engine& engine, KeyPress& press) {
    const EngineView& view = engine.View;
    if (IsFieldEditing(view) && !press.Ctrl) return KeyFieldReturn(engine);
    if (press.Ctrl && !IsFieldEditing(view) && !view.OptionFlags.Has(OptionFlag::MultiLine)) return Beep();
    if (IsReadOnly(view)) return KeyResult::Handled;
    KeyRemovePendingChar(engine);
    if (!AtText(view)) return ActivateObject(engine);
    if (!view.IsReady()) return KeyResult::Handled;
    KeySelectionEnd(engine);
    const BreakOptions options{.Redraw = Repaint::Yes, .ParagraphEnd = !press.Shift, .Undo = WithUndo::Yes};
    return Outcome(TextInsertBreak(engine, options));
}

KeyResult KeyEscape(Engine& engine, KeyPress&) {
    KeyFieldEscape(engine);
    if (EngineGone(engine)) return KeyResult::Handled;
    if (engine.View.OptionFlags.Has(OptionFlag::EditPending)) static_cast<void>(ViewEndPendingEdit(engine));
    return KeyResult::Handled;
}

// Shift+Insert pastes and Ctrl+Insert copies. Insert alone tells the parent, which decides whether to overwrite.
KeyResult KeyInsert(Engine& engine, KeyPress& press) {
    const EngineView& view = engine.View;
    // A read-only view takes Ctrl+Shift+Insert as a copy.
    if (press.Shift && !IsReadOnly(view)) {
        if (!view.IsReady()) return KeyResult::Handled;
        return Outcome(ClipboardPaste(engine));
    }
    if (press.Ctrl) {
        if (!view.IsReady() || IsCaretless(view)) return KeyResult::Handled;
        if (HasSelection(view) || view.CurRunType == RunType::Picture) return Outcome(ClipboardCopySelection(engine));
        NotifyParent(engine, WLN_NOSELECTION);
        return KeyResult::Handled;
    }
    if (view.IsReady() && !IsReadOnly(view)) {
        const bool insert = view.DisplayFlags.Has(DisplayFlag::Insert);
        NotifyParent(engine, WLN_INSERTKEY, {.First = insert ? 1 : 0});
    }
    return KeyResult::Handled;
}
