// The clipboard companion: a hidden engine window, child of this one, into which the clipboard's fragment is pasted so
// that it can paint it for a clipboard viewer that shows owner-display data. Its scroll state goes to the viewer's
// scroll bars.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// Makes the companion at the rectangle, shows it this view's page and the remembered fragment. False when one exists
// already or it could not be made.
bool ClipViewCreate(Engine& engine, const RECT& place);
// WM_PAINTCLIPBOARD: the companion paints into the viewer's DC, made first when there is none.
void ClipViewPaint(Engine& engine, HGLOBAL paintStruct);
// WM_SIZECLIPBOARD: follows the viewer's client rectangle; an empty one ends the companion.
void ClipViewSize(Engine& engine, HGLOBAL rect);
void ClipViewDestroy(EngineView& view);
// WM_COMMAND from the companion: a scroll notification carried to the viewer's scroll bars.
LRESULT ScrollMirrorCommand(Engine& engine, WORD code, HWND sender);
