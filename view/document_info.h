// The document's information strings, as the engine window hands them out and takes them in.
#pragma once

#include "core/engine/engine.h"
#include "include/doc_info.h"

// Fills every field of `out`: a new movable global block with a copy of each stored string and its terminator, 0 for
// an absent one, then the save counter and the version. False when a string could not be copied; its field is 0 and
// the other strings are copied all the same.
[[nodiscard]] bool DocInfoCopyOut(Engine& engine, DocInfoBlock& out);

// Puts copies of the first six strings of `in` in place of the stored ones; a null pointer removes its string. False
// when a string could not be stored; that string is then absent.
[[nodiscard]] bool DocInfoStore(Engine& engine, const DocInfoBlock& in);
