// The engine window as a clipboard owner: a copy goes on the clipboard in several formats at once, the fragment and
// the text are remembered for rendering later, and what the clipboard holds is read back for a paste.
//
// The remembered handles are shared by every engine window of the process. They belong to the clipboard once put.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "edit/fragment/fragment_writer.h"

// The registered formats: the fragment's scrap, and RTF text.
UINT FragmentClipFormat();
UINT RtfClipFormat();

// Empties the clipboard and puts every part of the copy that is there; the clipboard owns them afterwards. A text
// and a fragment also go to the clipboard companion, which shows them. False when the clipboard could not be opened
// or closed; when it could not be opened the copy is freed and the remembered handles are left as they were. The
// caller tells the parent.
[[nodiscard]] bool ClipboardPutAll(Engine& engine, ClipCopy copy);

// The selection, or the picture at the caret, copied with all it has onto the clipboard. False when the copy or the
// clipboard failed.
[[nodiscard]] bool ClipboardCopySelection(Engine& engine);

// What the open clipboard holds in the formats a paste takes. The clipboard keeps every handle.
struct ClipboardContents {
    HGLOBAL Fragment = nullptr;
    HGLOBAL Text = nullptr;
    HBITMAP Bitmap = nullptr;
    HGLOBAL MetaPict = nullptr;
    HGLOBAL Dib = nullptr;
};
ClipboardContents ClipboardGetAll();

// The handles last put on the clipboard by any engine window of the process; null when none.
struct ClipboardCache {
    HGLOBAL Fragment = nullptr;
    HGLOBAL Text = nullptr;
    HGLOBAL Rtf = nullptr;
};
const ClipboardCache& ClipboardCached();

// The clipboard companion, when there is one, pastes the remembered fragment, which it then shows.
void ClipboardShowInCompanion(const EngineView& view);

// WM_RENDERFORMAT: puts the remembered handle of the format.
void ClipboardRenderFormat(UINT format);
// WM_RENDERALLFORMATS: the window is going, so the clipboard gets copies of all but the fragment, which only this
// window could have rendered. False when the clipboard could not be opened or closed.
bool ClipboardRenderAll(Engine& engine);
// WM_DESTROYCLIPBOARD: the remembered handles are forgotten and the companion drops its document.
void ClipboardForget(Engine& engine);
