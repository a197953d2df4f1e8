#include "edit/fragment/fragment_reader.h"

// Placeholder definitions, replaced as the operations are built.
bool ClipFragmentInsert(Engine&, HGLOBAL, HGLOBAL, Announce, WithUndo) {
    return false;
}
