// What the file commands share: the way in, which ends any edit in place first, and the steps that bring the view
// back in step after a reader has put text into the document.
#pragma once

#include "base/user.h"
#include "core/engine/engine.h"

// Stores a value typed into a field editor and closes an object edited in place. False when the parent refused the
// value, the window went meanwhile, or the document is still locked; the command then does nothing.
[[nodiscard]] bool DocCommandEnter(Engine& engine);

// An empty document in place of the present one. False when none could be set up: the document is then not ready and
// the parent has been told (WLN_CREATEFAILED), after the cursor was given back, unless the window went.
[[nodiscard]] bool DocRenew(Engine& engine, WaitCursor& wait);

// Tells the parent why a reader failed. Codes that name no notification give none.
void NotifyReadError(Engine& engine, u16 code);

// The caret to the document's start and, with word wrap on, the whole document laid out again. False when that
// layout failed.
[[nodiscard]] bool LayoutAfterRead(Engine& engine);

// Pagination resumes at the caret, the caret takes the format where it stands and moves on to a shown line.
void CaretAfterRead(Engine& engine);

// The document is as its file holds it: the body and the header and footer panes, which files hold as well.
void DocMarkUnmodified(Engine& engine);

// An open print preview shows the document anew.
void RepaintPreview(const EngineView& view);
