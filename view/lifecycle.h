// The life of an engine window's document: made at creation, released and made again by a reset or a load, released
// for good once the window is gone.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

struct EngineInstance;

// The heap that the new window uses: another window's, given as the creation parameter with WLS_SHAREDHEAP, or its
// own. Chosen before the window's engine row is made, since the row refers to it.
void EngineChooseHeap(EngineInstance& instance, const CREATESTRUCTW& creation);

// WM_CREATE, on an instance just made. False when the window is left without a document; the parent has been told.
bool EngineCreate(Engine& engine, const CREATESTRUCTW& creation);

// An empty document: the heap, the tables, the closing line, the caret and the page values. False when something
// could not be had; the document is then not ready, and what was made waits for the next release.
[[nodiscard]] bool DocSetup(Engine& engine);

enum class DefaultsMode : u8 {
    Document,  // the unit, the default tab, the page's pixels and the default font
    Display,   // the unit and the display flags alone
};

[[nodiscard]] bool DocSetDefaults(Engine& engine, DefaultsMode mode);

// Releases the document. False when the own heap's swap file was left behind; the caller tells the parent.
[[nodiscard]] bool EngineFree(Engine& engine);

// WLM_RESETDOC: an empty document in place of the present one.
LRESULT EngineReset(Engine& engine);
