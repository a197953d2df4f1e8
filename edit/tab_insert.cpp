// Placeholder definitions, replaced as the operations are built.
#include "edit/tab_insert.h"

bool TextInsertTab(Engine&, Interactive, WithUndo) {
    return false;
}
