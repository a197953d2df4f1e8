// Undo: taking edits back, and the list's depth. Without the view's undo or a list they answer 0, and the type -1.
#include "edit/undo.h"

#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "include/engine/field_messages.h"
#include "include/engine/undo_messages.h"
#include "view/dispatch.h"

namespace {

constexpr LRESULT kNoType = -1;

// An input field edited in place ends first, storing its value. A refused value keeps the edit open, and nothing is
// undone meanwhile.
bool EndFieldEdit(Engine& engine) {
    if (!engine.View.StateFlags.Has(StateFlag::Locked)) return true;
    return SendMessageW(engine.Window, WLM_ENDFIELDEDIT, 0, 0) != 0 && !EngineGone(engine);
}

LRESULT OnUndo(Engine& engine, const MessageArgs& args) {
    if (!UndoIsOn(engine) || !EndFieldEdit(engine) || !ViewEndPendingEdit(engine)) return 0;
    return UndoPerform(engine, static_cast<u32>(args.WParam));
}

LRESULT OnCanUndo(Engine& engine, const MessageArgs&) {
    return UndoCanUndo(engine) && !IsWindow(engine.View.PreviewWindow);
}

LRESULT OnGetUndoType(Engine& engine, const MessageArgs& args) {
    if (!UndoIsOn(engine)) return kNoType;
    return static_cast<i16>(UndoGetType(engine, static_cast<u32>(args.WParam)));
}

LRESULT OnGetUndoDepth(Engine& engine, const MessageArgs&) {
    return UndoIsOn(engine) ? UndoGetDepth(engine) : 0;
}

LRESULT OnSetUndoDepth(Engine& engine, const MessageArgs& args) {
    if (UndoIsOn(engine)) UndoSetDepth(engine, static_cast<i16>(args.WParam));
    return 0;
}

// The list is emptied even while the view's undo is off.
LRESULT OnClearUndo(Engine& engine, const MessageArgs&) {
    UndoClear(engine);
    return 0;
}

constexpr MessageRow kUndoRows[] = {
    {WLM_UNDO, Gate::Own, OnUndo},
    {WLM_CANUNDO, Gate::Own, OnCanUndo},
    {WLM_GETUNDOTYPE, Gate::Own, OnGetUndoType, kNoType},
    {WLM_GETUNDODEPTH, Gate::Own, OnGetUndoDepth},
    {WLM_SETUNDODEPTH, Gate::Own, OnSetUndoDepth},
    {WLM_CLEARUNDO, Gate::Own, OnClearUndo},
};

}  // namespace

MessageFamily UndoMessages() {
    return kUndoRows;
}
