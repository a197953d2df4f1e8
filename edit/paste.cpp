#include "edit/paste.h"

// Placeholder definitions, replaced as the operations are built.
bool ClipboardPaste(Engine&) {
    return false;
}

bool PasteFromHandles(Engine&, HGLOBAL, HGLOBAL, WithUndo) {
    return false;
}
