// Placeholder definitions, replaced as the operations are built.
#include "edit/delete_keys.h"

bool TextDeleteForward(Engine&, WithUndo) {
    return false;
}
bool TextDeleteBackward(Engine&, WithUndo) {
    return false;
}
bool TextDeleteChar(Engine&, WithUndo, ObjectSide) {
    return false;
}
