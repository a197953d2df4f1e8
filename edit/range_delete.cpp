// Placeholder definitions, replaced as the operations are built.
#include "edit/range_delete.h"

DeleteOutcome TextDeleteRange(Engine&, Announce, WithUndo) {
    return DeleteOutcome::Failed;
}
bool SelectionCut(Engine&, WithUndo) {
    return false;
}
