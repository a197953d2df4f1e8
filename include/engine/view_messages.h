// Engine messages for the text area, painting, scrolling and the windows that accompany a view.
#pragma once

#include <windows.h>

// A width of 0 means the visible width.
constexpr UINT WLM_SETTEXTWIDTH = 1249;     // w: width
constexpr UINT WLM_SETHORZMARGINEX = 1604;  // w: width in screen pixels
constexpr UINT WLM_GETTEXTWIDTH = 1132;     // -> width
constexpr UINT WLM_SETTEXTHEIGHT = 1248;    // w: height
constexpr UINT WLM_SETTEXTAREA = 1274;      // l: MAKELONG(width, height); height 0 keeps it
constexpr UINT WLM_GETTEXTAREA = 1275;      // -> MAKELONG(width, height)

constexpr UINT WLM_SETVIEWORIGIN = 1237;  // w: repaint; l: MAKELONG(x, y), signed pixels
constexpr UINT WLM_SETPAINTDC = 1594;     // w: HDC to paint into, 0 for the window's own
constexpr UINT WLM_GETPAINTDC = 1596;     // -> that HDC
constexpr UINT WLM_REDRAWALL = 1595;      // draws the visible lines into that HDC. l: RECT* or null
// w: on or off; l: MAKELONG(when on: repaint at once, when off: keep a snapshot to paint). Off holds notifications.
constexpr UINT WLM_SETREDRAWEX = 1301;
constexpr UINT WLM_SETBKBITMAP = 1375;     // w: HBITMAP, which is copied; 0 for none
constexpr UINT WLM_SETMOUSECURSOR = 1236;  // w: HCURSOR to show over the text -> the previous one
constexpr UINT WLM_TRACKDRAGRECT = 1370;   // l: RECT* of the drag rectangle, null hides it

constexpr UINT WLM_SETHSCROLLPOS = 1241;     // l: offset in pixels
constexpr UINT WLM_GETHSCROLLOFFSET = 1421;  // -> offset in pixels
constexpr UINT WLM_SETHSCROLLNOTIFY = 1251;  // w: window that mirrors the horizontal scroll bar, or 0
constexpr UINT WLM_SETVSCROLLNOTIFY = 1252;  // w: window that mirrors the vertical scroll bar, or 0
constexpr UINT WLM_SETSTATUSWINDOW = 1253;   // w: status window; l: StatusPanes*

constexpr UINT WLM_PUSHVIEW = 1383;  // saves the view, the selection and the state of the search
constexpr UINT WLM_POPVIEW = 1384;   // restores what was saved last
