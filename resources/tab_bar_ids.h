// The tab bar's markers: black on white, 9 by 13 pixels; the default-tab tick is 10 by 7.
#pragma once

#define IDB_MARKER_LEFTTAB 30
#define IDB_MARKER_RIGHTTAB 31
#define IDB_MARKER_DECIMALTAB 32
#define IDB_MARKER_CENTRETAB 33
#define IDB_MARKER_COLUMN 34
#define IDB_MARKER_AREASTART 35
#define IDB_MARKER_AREAEND 36
#define IDB_MARKER_LEFTINDENT 37
#define IDB_MARKER_RIGHTINDENT 38
#define IDB_MARKER_FIRSTLINE 39
#define IDB_MARKER_DEFAULTTAB 40
