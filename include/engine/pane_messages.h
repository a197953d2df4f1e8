// Engine messages for the header and footer panes of a window with WLS_BROADCAST. The edit target is where messages
// sent to the body take effect: 0 the body itself, 1 the header, 2 the footer.
#pragma once

#include <windows.h>

constexpr UINT WLM_SHOWHEADERFOOTER = 1415;      // w: non-zero shows the panes in place of the body -> ok
constexpr UINT WLM_ISHEADERFOOTERACTIVE = 1416;  // -> 1 if the panes are shown or one is the edit target
constexpr UINT WLM_SETEDITTARGET = 1417;         // w: target -> the previous one
constexpr UINT WLM_GETEDITTARGET = 1418;         // -> target
constexpr UINT WLM_GETPANEWINDOWS = 1422;        // l: HWND[2] that receives {header, footer} -> l
constexpr UINT WLM_REPAINTPANES = 2020;          // draws the header and footer panes again
