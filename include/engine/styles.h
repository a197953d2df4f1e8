// The engine's own window styles. They are read once, at creation, as are WS_HSCROLL and WS_VSCROLL.
#pragma once

#include <windows.h>

constexpr DWORD WLS_INPUTMODE = 0x0010;    // a small editor for one value: no spare buffer, a blank end mark
constexpr DWORD WLS_SHAREDHEAP = 0x0020;   // the creation parameter is the VMemHeap of another window
constexpr DWORD WLS_LINEREDRAW = 0x0040;   // in input mode: redraw the caret line after each character
constexpr DWORD WLS_BLACKTEXT = 0x0080;    // outside input mode: the default format looks up black's index
constexpr DWORD WLS_INPUTNOTIFY = 0x0100;  // report keys, the mouse and the first change to the parent
constexpr DWORD WLS_UNDO = 0x0200;         // keep an undo list
constexpr DWORD WLS_MULTILINE = 0x0400;    // in input mode: accept more than one line
constexpr DWORD WLS_BROADCAST = 0x0800;    // own a header and a footer pane and pass messages on to them
