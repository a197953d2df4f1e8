// What the preview's windows ask of one another.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "view/preview/preview_block.h"

// The page's size in printer pixels, each at least 1 so that it can divide; nothing without an information context.
std::optional<SIZE> PreviewPaperSize(const Engine& engine);

// Fits the page window into the frame at the page's proportions, beside the panel.
void PreviewFrameSize(HWND frame);

// Scales the page window's own DC so that the paper fills a window of this size.
void PreviewMonitorMapMode(HWND monitor, SIZE paper, SIZE window);

// Shows the six values of the block in the panel.
void PreviewPanelShowValues(HWND panel, PreviewBlock& block);

// Shows the value of one of the panel's edits again.
void PreviewPanelShowValue(HWND panel, PreviewBlock& block, int item);

// Enables the previous and next page buttons.
void PreviewPanelEnableButtons(HWND panel, bool previous, bool next);

// The panel's answer to a command of one of its controls.
void PreviewPanelCommand(HWND panel, int id, WORD code);

// The panel's edits select their text on the focus, take every key and hand Tab, Return and Escape to the panel.
void PreviewEditSubclass(HWND panel);

// The button group's two buttons, by their index.
constexpr int kButtonPrevious = 0;
constexpr int kButtonNext = 1;

// The code with which an edit tells the panel that Escape was pressed in it.
constexpr WORD kEditEscaped = 27;
