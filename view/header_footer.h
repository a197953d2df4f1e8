// The header and footer panes of a window with the broadcast style: two engine windows of the same class with a split
// bar between them, shown over the body's client area while header and footer are edited.
//
// Each pane keeps its own document in the body's heap and uses the body's field table. Normally the panes are hidden;
// in the header and footer layout the body gives up its frame and scroll bars to them, and the messages that act on a
// document go to the pane that has the focus (view/pane_routing.cpp).
#pragma once

#include <windows.h>

#include "core/engine/engine.h"

// Makes the panes for a new document, and the split bar unless it survives from an earlier one. The panes start
// hidden, with the body's settings.
void HeaderFooterCreate(Engine& engine);
// Sends the pane the body's settings, in an order that lays the pane out once, and leaves it unmodified.
void HeaderFooterCopySettings(Engine& engine, HWND pane);
// A new document starts in the normal layout: a body that the layout had stripped gets its frame back.
void HeaderFooterEndLayout(Engine& engine);

// WLM_SHOWHEADERFOOTER. False when the window has no panes or an edit in progress could not be ended. Showing a shown
// layout or hiding a hidden one changes nothing and succeeds.
[[nodiscard]] bool HeaderFooterShow(Engine& engine, bool show);
// Stacks header pane, split bar and footer pane over the body's client area of this size, SplitPos apart.
void HeaderFooterLayout(const EngineView& view, int width, int height);
// The same after the client area changed size: a split that no longer lies inside goes to the middle.
void HeaderFooterFit(EngineView& view, int width, int height);
// The lowest split leaves the footer this much of the client area.
constexpr int kSplitFooterRoom = 4;
// A WM_COMMAND from a pane or the split bar: the answer, which for a notification passed on is the parent's.
LRESULT HeaderFooterCommand(Engine& engine, int id, int code, HWND child);
// A pane's notification reaches the body's parent as the body's own, but only while the layout is shown.
LRESULT HeaderFooterForwardNotify(HWND body, const EngineView& view, int code);
