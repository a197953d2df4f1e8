/*
 * Keeps the document's modified flag, and drops the computed page starts whenever a change is
 * reported.
 */
#include "core/engine/doc_modified.h"

#include "core/engine/engine.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

void DocSetModified(Engine& engine, bool modified) {
    Flags<StateFlag>& state = engine.View.StateFlags;
    // Any change may move where pages start.
    if (modified) engine.View.Print.Starts.Valid = false;
    // Sent only on going from unmodified to modified, before the flag is set.
    if (modified && !state.Has(StateFlag::Modified)) NotifyParent(engine, WLN_MODIFIED);
    state.Set(StateFlag::Modified, modified);
}
