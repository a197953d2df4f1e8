// Rebuilding the control's table of input-field names from the fields of its document, after a load, an insertion
// or a paste.
#pragma once

#include <windows.h>

enum class FieldReload {
    Merge,  // keeps the entries, with their bindings, and adds what the document has beside them
    Reset,  // starts from an empty table
};

// Enters every field of the document of `window`'s control under the id the engine gave it. Where an entry of the
// table disagrees with the document, because it was handed an id before the engine gave that id to another field,
// the engine's id wins and the entry gets a new one. 1, or -1 when a field has no name that can be read or cannot be
// entered, or for a window without a control; the walk goes on past such a field to the end.
int RtcFieldsReload(HWND window, FieldReload mode);
