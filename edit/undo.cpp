// Placeholder definitions, replaced as the operations are built.
#include "edit/undo.h"

bool UndoWanted(const Engine&, WithUndo) {
    return false;
}
void UndoAddTyping(Engine&, u16) {}
void UndoAddTab(Engine&, u16) {}
void UndoAddDeleteChar(Engine&, wchar_t) {}
void UndoAddBackspace(Engine&, wchar_t) {}
void UndoAddBreak(Engine&) {}
void UndoAddLineAbove(Engine&) {}
void UndoAddJoin(Engine&, JoinKey, u16) {}
void UndoAddInsertion(Engine&, TextPos) {}
bool UndoPerform(Engine&, u32) {
    return false;
}
bool UndoCanUndo(const Engine&) {
    return false;
}
