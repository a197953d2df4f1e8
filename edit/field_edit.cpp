#include "edit/field_edit.h"

#include "core/engine/view_flags.h"

// Placeholder definitions, replaced as the operations are built.

bool FieldEditBegin(Engine&, wchar_t) {
    return false;
}
bool FieldEditEnd(Engine& engine, bool) {
    return !engine.View.StateFlags.Has(StateFlag::Locked);
}
bool FieldEditSetValue(Engine&, bool&) {
    return false;
}
void FieldEditStore(Engine&, bool) {}
void FieldEditPaint(Engine&, bool, bool) {}
void FieldEditMove(EngineView&, int, int) {}
void FieldEditPlaceUpdate(Engine&) {}
void FieldEditFitHeight(Engine&) {}
