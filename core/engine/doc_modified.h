// Whether a document has changed since it was set up, loaded or saved.
#pragma once

struct Engine;

// The first change tells the parent (WLN_MODIFIED), when the window asks for input notifications.
void DocSetModified(Engine& engine, bool modified);
