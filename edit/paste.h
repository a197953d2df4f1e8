// Pasting: the best of what the clipboard holds, or blocks that a caller hands over.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "edit/edit_options.h"

// The two blocks of a fragment as WLM_PASTEHANDLES takes them and the messages that hand them out fill them.
struct HandlePair {
    HGLOBAL Text;
    HGLOBAL Scrap;
};

// The fragment when the clipboard has one, else its text, else a picture; with nothing usable a beep, which counts as
// done. Nothing happens, and it answers true, while the document may not be changed. On failure the document is no
// longer ready, the selection ends and the parent hears WLN_FAILED.
[[nodiscard]] bool ClipboardPaste(Engine& engine);

// The fragment when a scrap block is given, else the text block. The caller keeps both blocks.
[[nodiscard]] bool PasteFromHandles(Engine& engine, HGLOBAL text, HGLOBAL scrap, WithUndo undo);
