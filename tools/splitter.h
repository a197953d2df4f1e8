// The splitter pane: a thin bar that the user drags up or down to move the split between two windows.
#pragma once

#include <windows.h>

// The cursors and the metric that all splitters share, from the loading of the library to its unloading.
void LoadSplitterResources();
void FreeSplitterResources();

extern "C" LRESULT CALLBACK PaneWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
