// The life of an engine window's document: made at creation, released and made again by a reset or a load, released
// for good once the window is gone.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "edit/upcalls.h"

struct EngineInstance;

// The heap that the new window uses: another window's, given as the creation parameter with WLS_SHAREDHEAP, or its
// own. Chosen before the window's engine row is made, since the row refers to it.
void EngineChooseHeap(EngineInstance& instance, const CREATESTRUCTW& creation);

// WM_CREATE, on an instance just made. False when the window is left without a document; the parent has been told.
bool EngineCreate(Engine& engine, const CREATESTRUCTW& creation);

// WM_STYLECHANGED: a scroll bar switched on after creation gets its range and follows the view, one switched off no
// longer does. The bars that the header and footer layout takes away for a time are not a change.
void EngineStyleChanged(Engine& engine, DWORD style);

// Clears the ready bit and tells the parent why. Answers false, for the caller to pass on.
bool EngineSetupFailed(Engine& engine, WORD code);

enum class DefaultsMode : u8 {
    Document,  // the unit, the default tab and the page values in pixels
    Display,   // the unit and the display flags alone
};

[[nodiscard]] bool DocSetDefaults(Engine& engine, DefaultsMode mode);

// Frees the document's pictures: the metafiles, the bitmaps and the object records' list.
void DocClearPictures(EngineDoc& doc);

// WLM_RESETDOC: an empty document in place of the present one.
LRESULT EngineReset(Engine& engine);
