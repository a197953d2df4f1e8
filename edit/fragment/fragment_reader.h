// Pasting a fragment at the caret: its fonts and colours join the document's tables, the caret line is split, and
// its lines go in with their runs, tab tables, paragraph data and objects. The caret stays before the pasted text,
// which the head of the selection then spans.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "edit/edit_options.h"
#include "edit/range_delete.h"

// Inserts the fragment held by the two blocks, replacing the selection first. The blocks are only read. A fragment
// of any version, the legacy layout included, is checked against both blocks' sizes before anything changes, and one
// that does not hold together is refused, as is one holding pictures or input fields, which are not brought in. One
// that would make a line too long to store is refused with a beep once the selection is gone. False when it was
// refused or the insertion failed; true with nothing done when the caret line is protected or the selection's
// deletion was refused.
[[nodiscard]] bool ClipFragmentInsert(Engine& engine, HGLOBAL text, HGLOBAL scrap, Announce announce, WithUndo undo);
