// Pasting a fragment at the caret: its fonts and colours join the document's tables, the caret line is split, and
// its lines go in with their runs, tab tables, paragraph data and objects. The caret stays before the pasted text,
// which the head of the selection then spans.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "edit/edit_options.h"
#include "edit/range_delete.h"

// What became of a fragment handed to the document.
enum class FragmentOutcome : u8 {
    Done,     // it went in; or nothing was to be done, the caret line being protected or the deletion refused
    Refused,  // it was not taken, and the document holds together and may be edited as before
    Failed,   // memory ran out or a re-layout failed, with the lines made so far in place
};

// Inserts the fragment held by the two blocks, replacing the selection first. The blocks are only read. A fragment
// of any version, the legacy layout included, is checked against both blocks' sizes before anything changes, and one
// that does not hold together is refused, as is one holding pictures or input fields, which are not brought in. One
// that would make a line too long to store is refused with a beep once the selection is gone. Nothing is done when
// the caret line is protected or the selection's deletion was refused.
[[nodiscard]] FragmentOutcome ClipFragmentPaste(Engine& engine, HGLOBAL text, HGLOBAL scrap, Announce announce,
                                                WithUndo undo);

// The same, true only when it was done.
[[nodiscard]] bool ClipFragmentInsert(Engine& engine, HGLOBAL text, HGLOBAL scrap, Announce announce, WithUndo undo);
