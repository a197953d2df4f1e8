#include "edit/find.h"

// Placeholder definitions, replaced as the operations are built.
bool FindText(Engine&, u8, const wchar_t*) {
    return false;
}
