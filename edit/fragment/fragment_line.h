// One line record of a fragment put into a line of the document at the caret column.
#pragma once

#include "core/engine/engine.h"
#include "edit/fragment/fragment_runs.h"

// Whether the record is the paste's last, which goes in front of the text that followed the caret.
enum class LastLine : bool { No, Yes };

// Inserts the next record of `source` into `target` at the caret column, padding a line that ends before it with
// blanks, and leaves the caret column behind the inserted characters. `mode` is the fragment's kind, or Flat for a
// paste of a single line, which keeps the target's paragraph kind. False when memory ran out or the record cannot be
// read; what went in before stays.
[[nodiscard]] bool ClipFragmentInsertLine(Engine& engine, FragmentSource& source, LineAddr target, LastLine last,
                                          FragmentKind mode);
