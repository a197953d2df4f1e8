// The print preview: a frame over the engine window's client area with a panel of page values on its left and the
// page window beside it, which shows one printed page at the page's aspect ratio. While it is open the engine window
// has no scroll bars, no caret and no painting of its own.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "include/print_blocks.h"

// Opens the preview, or closes the one that is open. `create` may be null for one of zeros; the engine writes its
// instance handle into it. False when an edit in place cannot end or the preview window cannot be made; the window
// is then as it was.
[[nodiscard]] bool PreviewToggle(Engine& engine, PreviewCreateBlock* create);

// The page or the printer changed: the panel reads its values again and the page window takes the new proportions.
void PreviewPageSetupChanged(Engine& engine);

extern "C" {
LRESULT CALLBACK WLPreviewWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK WLPreviewMonitorWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK WLPreviewPanelWndFn(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK WLPreviewEditWndFn(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
}
