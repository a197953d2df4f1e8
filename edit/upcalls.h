// What editing and the document formats ask of the engine window above them. Declared here, defined in view/.
#pragma once

struct Engine;

// An empty document in the window: the heap, the tables, the closing line, the caret and the page values. False
// when something could not be had; the document is then not ready, and what was made waits for the next release.
[[nodiscard]] bool DocSetup(Engine& engine);

// Releases the window's document, as before a load. False when the own heap's swap file was left behind; the caller
// tells the parent.
[[nodiscard]] bool EngineFree(Engine& engine);
