// The header and footer panes of a window with the broadcast style: two engine windows of the same class with a split
// bar between them, shown over the body's client area while header and footer are edited.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

void HeaderFooterCreate(Engine& engine);
void HeaderFooterCopySettings(Engine& engine, HWND pane);
// False when the window has no panes or a pending edit could not be ended.
[[nodiscard]] bool HeaderFooterShow(Engine& engine, bool show);
void HeaderFooterLayout(HWND body, EngineView& view, int width, int height);
LRESULT HeaderFooterCommand(Engine& engine, int id, int code, HWND child);
LRESULT HeaderFooterForwardNotify(HWND body, const EngineView& view, int code);
