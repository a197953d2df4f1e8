// Engine messages for units, margins, the printer, pagination, printing and the preview.
#pragma once

#include <windows.h>

constexpr UINT WLM_SETUNITS = 1326;  // w: document units per inch, 1000 or 2540
constexpr UINT WLM_GETUNITS = 1327;  // -> the same

// The right and bottom margins are not stored: they are what the text area leaves of the paper.
constexpr UINT WLM_SETLEFTMARGIN = 1231;          // w: margin
constexpr UINT WLM_SETTOPMARGIN = 1250;           // w: margin
constexpr UINT WLM_SETLEFTTOPMARGINS = 1271;      // l: MAKELONG(left, top)
constexpr UINT WLM_GETLEFTTOPMARGINS = 1272;      // -> MAKELONG(left, top)
constexpr UINT WLM_SETRIGHTBOTTOMMARGINS = 1364;  // l: MAKELONG(right, bottom)
constexpr UINT WLM_GETRIGHTBOTTOMMARGINS = 1365;  // -> MAKELONG(right, bottom)

// The printer. It is given as HGLOBAL[2] {DEVNAMES, DEVMODE or null}.
constexpr UINT WLM_SELECTPRINTER = 1431;      // l: the printer, null for the default one -> ok
constexpr UINT WLM_GETDEVNAMES = 1433;        // l: receives the printer in new blocks -> l
constexpr UINT WLM_APPLYPAGESETUP = 1432;     // fits the page values and margins to the printer again
constexpr UINT WLM_GETPRINTERDC = 1123;       // -> HDC; during a preview that of the page shown
constexpr UINT WLM_GETPRINTERIC = 1302;       // -> information context
constexpr UINT WLM_DELETEPRINTERDCS = 1452;   // -> 1, or 0 while a job runs
constexpr UINT WLM_GETPHYSPAGESIZE = 1273;    // -> MAKELONG(width, height), 0 without a printer
constexpr UINT WLM_GETPRINTINGOFFSET = 1282;  // -> MAKELONG(x, y)
constexpr UINT WLM_GETPRINTABLESIZE = 1283;   // -> MAKELONG(width, height)

// Pagination.
constexpr UINT WLM_PAGINATEALL = 1303;   // l: HWND[2] {header, footer}, null for the window's own panes
constexpr UINT WLM_PAGINATESTEP = 1600;  // one step in the background; posts itself to go on
constexpr UINT WLM_CALCPAGEBODY = 1603;  // l: MAKELONG(header height, footer height) in printer pixels
constexpr UINT WLM_GETDOCHEIGHT = 1130;  // -> printer pixels; asked of headers and footers

// Printing.
constexpr UINT WLM_PRINTJOB = 1389;        // l: PrintJobInfo* starts, null ends; w: close even a cancelled job's dialog
constexpr UINT WLM_SHOWPRINTPAGE = 1390;   // w: page number for the cancel dialog
constexpr UINT WLM_PRINT = 1185;           // w: phase, 0 to 7; l: PrintPageBlock* or null -> ok
constexpr UINT WLM_CALCPAGERECT = 1597;    // the body. w: MAKEWORD(fetch the DC, for preview); l: PrintPageBlock*
constexpr UINT WLM_CALCPAGELAYOUT = 1598;  // header, footer and body. l: PrintPageBlock*
constexpr UINT WLM_GETHEADERRECT = 1107;   // -> RECT* on the page being output
constexpr UINT WLM_GETFOOTERRECT = 1108;   // -> RECT* on the page being output
constexpr UINT WLM_BUILDPAGERECORDS = 1129;  // -> the next PageRecord*, 0 at the end
constexpr UINT WLM_PLAYPAGERECORDS = 1186;   // l: PageRecord* to play to its DC
constexpr UINT WLM_GETPRINTPOS = 1332;       // -> cell {column, line} that the output has reached
constexpr UINT WLM_NOTIFYCARETLINE = 1599;   // sends WLN_PRINTRUNTEXT

constexpr UINT WLM_TOGGLEPREVIEW = 1184;    // opens or closes the preview -> ok
constexpr UINT WLM_TOGGLEPREVIEWEX = 1336;  // the same. l: PreviewCreateBlock* -> ok
constexpr UINT WLM_ISPREVIEW = 1328;        // -> 0 or 1
