// The panes of a status window into which an engine window draws its caret position and progress
// (WLM_SETSTATUSWINDOW). The engine only draws; the status window owns the fonts.
#pragma once

#include <windows.h>

#include "include/integers.h"

enum class StatusPane : u8 { Message, Column, Line, Page };
constexpr int kStatusPaneCount = 4;

struct StatusPaneRec {
    RECT Bounds;  // pixels of the status window
    u32 Hidden;   // non-zero: not drawn
    HFONT Font;
};

struct StatusPanes {
    StatusPaneRec Panes[kStatusPaneCount];

    StatusPaneRec& operator[](StatusPane pane) { return Panes[static_cast<int>(pane)]; }
};

#ifndef _WIN64
static_assert(sizeof(StatusPaneRec) == 24 && sizeof(StatusPanes) == 96);
#endif
