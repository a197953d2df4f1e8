// The key table, typed characters and the system keys of the engine window.
#include "view/keyboard.h"

#include <algorithm>

#include "base/user.h"
#include "core/engine/selection_mode.h"
#include "core/upcalls.h"
#include "edit/caret_keys.h"
#include "edit/caret_lookup.h"
#include "edit/field_edit.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "include/engine_notifications.h"
#include "view/key_actions.h"

namespace {

// The character of Ctrl+N, which opens a line above the caret line.
constexpr wchar_t kCtrlN = 14;
constexpr wchar_t kDelete = 127;
// What Alt+Backspace types as a system character.
constexpr WPARAM kAltBackspaceChar = 8;

KeyResult Done(bool done) {
    return done ? KeyResult::Handled : KeyResult::Unknown;
}

KeyResult KeyLeft(Engine& engine, KeyPress& press) {
    return Done(CaretLeft(engine, press.Before));
}
KeyResult KeyRight(Engine& engine, KeyPress& press) {
    return Done(CaretRight(engine, press.Before));
}
KeyResult KeyLineUp(Engine& engine, KeyPress& press) {
    return Done(CaretLineUp(engine, press.Before));
}
KeyResult KeyLineDown(Engine& engine, KeyPress& press) {
    return Done(CaretLineDown(engine, press.Before));
}
KeyResult KeyPageUp(Engine& engine, KeyPress& press) {
    CaretPageUp(engine, press.Before);
    return KeyResult::Handled;
}
KeyResult KeyPageDown(Engine& engine, KeyPress& press) {
    CaretPageDown(engine, press.Before);
    return KeyResult::Handled;
}

struct KeyRow {
    UINT Key;
    KeyAction Action;
};

constexpr KeyRow kKeyTable[] = {
    {VK_BACK, KeyBackspace}, {VK_TAB, KeyTab},
    {VK_RETURN, KeyReturn},  {VK_ESCAPE, KeyEscape},
    {VK_PRIOR, KeyPageUp},   {VK_NEXT, KeyPageDown},
    {VK_END, KeyEnd},        {VK_HOME, KeyHome},
    {VK_LEFT, KeyLeft},      {VK_UP, KeyLineUp},
    {VK_RIGHT, KeyRight},    {VK_DOWN, KeyLineDown},
    {VK_INSERT, KeyInsert},  {VK_DELETE, KeyDeleteForward},
};

// A character that arrives while nothing may be typed is kept for the parent, which reads it with
// WLM_GETNOTIFYWPARAM.
bool TypingRefused(Engine& engine, wchar_t character) {
    EngineView& view = engine.View;
    if (view.IsReady() && !IsReadOnly(view) && !view.OptionFlags.Has(OptionFlag::EditPending)) return false;
    view.Notify.WParam = character;
    return true;
}

void OpenLineAbove(Engine& engine) {
    if (TextInsertLineAbove(engine, WithUndo::Yes)) {
        CaretUpdate(engine);
        StatusShowPosition(engine);
        return;
    }
    engine.View.StateFlags.Clear(StateFlag::Ready);
    NotifyParent(engine, WLN_FAILED);
}

void TypeText(Engine& engine, wchar_t character) {
    if (!TypeChar(engine, character, WithUndo::Yes)) NotifyParent(engine, WLN_FAILED);
    if (EngineGone(engine)) return;
    CaretUpdate(engine);
    StatusShowPosition(engine);
    engine.View.OptionFlags.Clear(OptionFlag::StatusPending);
}

bool CanUndo(const Engine& engine) {
    const EngineView& view = engine.View;
    return !IsReadOnly(view) && view.OptionFlags.Has(OptionFlag::UndoEnabled) && UndoCanUndo(engine);
}

// An edit in place is ended first; one that cannot be ended keeps the document as it is.
void UndoNewest(Engine& engine) {
    if (!FieldEditEnd(engine, false) || EngineGone(engine) || !ViewEndPendingEdit(engine)) return;
    if (!UndoPerform(engine, 0) || EngineGone(engine)) return;
    CaretUpdate(engine);
    StatusShowPosition(engine);
}

// The page keys of free scrolling page from the lines shown, wherever the caret is; the other keys act at the caret.
bool PagesFromView(UINT virtualKey) {
    return virtualKey == VK_PRIOR || virtualKey == VK_NEXT;
}

}  // namespace

void KeySelectionEnd(Engine& engine) {
    if (!engine.View.StateFlags.Has(StateFlag::Selection)) return;
    SelectionSetMode(engine, false);
    ViewRepaint(engine, Erase::No);
}

void KeySelectionExtend(Engine& engine, const CaretSnapshot& before) {
    EngineView& view = engine.View;
    SelBlock& head = engine.Selection;
    if (!view.StateFlags.Has(StateFlag::Selection)) {
        head.AnchorColumn = before.Column;
        head.AnchorLine = before.Line;
        SelectionSetMode(engine, true);
    }
    head.EndColumn = view.CaretColumn;
    head.EndLine = view.CaretLine;
}

void KeyRemovePendingChar(const Engine& engine) {
    MSG pending;
    PeekMessageW(&pending, engine.Window, WM_CHAR, WM_CHAR, PM_REMOVE);
}

KeyResult KeyDownHandle(Engine& engine, UINT virtualKey) {
    const auto* row = std::ranges::find(kKeyTable, virtualKey, &KeyRow::Key);
    if (row == std::end(kKeyTable)) return KeyResult::Unknown;
    if (!PagesFromView(virtualKey)) ViewFollowCaret(engine);
    KeyPress press{CaretSnapshotTake(engine.View), IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL)};
    return row->Action(engine, press);
}

void KeyDown(Engine& engine, UINT virtualKey) {
    const KeyResult result = KeyDownHandle(engine, virtualKey);
    if (EngineGone(engine)) return;
    if (result == KeyResult::Handled) {
        CaretUpdate(engine);
        StatusShowPosition(engine);
    } else if (result == KeyResult::Failed) {
        NotifyParent(engine, WLN_FAILED);
    }
}

LRESULT CharInput(Engine& engine, wchar_t character) {
    if (TypingRefused(engine, character)) return 1;
    if (character == kCtrlN) {
        OpenLineAbove(engine);
        return 0;
    }
    if (character < L' ' || character == kDelete) return 1;
    const RunType type = engine.View.CurRunType;
    if (static_cast<u16>(type) < static_cast<u16>(RunType::ObjectRecord)) {
        TypeText(engine, character);
        return 0;
    }
    if (type == RunType::Object) {
        CaretRunNotify(engine);
        CaretRunLocate(engine);
        return 0;
    }
    // Pictures and objects take no characters; an input field takes them into its editor in place.
    if (!IsFieldRun(type)) return 1;
    static_cast<void>(FieldEditBegin(engine, character));
    return 0;
}

LRESULT SysKeyDown(Engine& engine, WPARAM virtualKey, LPARAM keyData) {
    if (virtualKey == VK_BACK) {
        if (CanUndo(engine)) {
            UndoNewest(engine);
            return 0;
        }
        MessageBeep(0);
    }
    return DefWindowProcW(engine.Window, WM_SYSKEYDOWN, virtualKey, keyData);
}

LRESULT SysCharDefault(Engine& engine, WPARAM character, LPARAM keyData) {
    if (character == kAltBackspaceChar) return 0;
    return DefWindowProcW(engine.Window, WM_SYSCHAR, character, keyData);
}
