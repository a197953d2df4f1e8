// Engine messages that report and move the caret and handle page breaks and the flags of lines.
#pragma once

#include <windows.h>

constexpr UINT WLM_GETCARETPOS = 1097;         // -> cell {column, line}
constexpr UINT WLM_GETCARETX = 1339;           // -> the caret's x
constexpr UINT WLM_GETPAGEPOS = 1124;          // -> MAKELONG(the caret's page, page count)
constexpr UINT WLM_GETCARETLINEHEIGHT = 1357;  // -> printer pixels
constexpr UINT WLM_GETHEIGHTTOCARET = 1358;    // -> printer pixels of the page above the caret line, -1 on overflow

constexpr UINT WLM_SETCARETPOS = 1225;  // w: column; l: line, at most the last -> ok
constexpr UINT WLM_MOVECARETBY = 2021;  // w: columns; l: lines
constexpr UINT WLM_GOTODOCSTART = 1070;
constexpr UINT WLM_GOTODOCEND = 1069;
constexpr UINT WLM_GOTOPAGE = 1379;  // w: page, counted from 1

constexpr UINT WLM_BREAKATLINEEND = 1333;    // as End followed by Enter -> ok
constexpr UINT WLM_TOGGLEPAGEBREAK = 1086;   // after the caret line; the caret moves a line down -> new state
constexpr UINT WLM_ISPAGEBREAK = 1334;       // -> 1 if a manual page break follows the caret line
constexpr UINT WLM_GETLINEENDFLAG = 1442;    // -> 1 if the caret line ends in a paragraph end or a line break
constexpr UINT WLM_GETLINEBREAKFLAG = 1443;  // -> 1 if its paragraph goes on in the next line

// Protection, and lines that are neither printed nor exported. w: the new state
constexpr UINT WLM_SETLINEEDITABLE = 1337;    // the caret line alone
constexpr UINT WLM_ISLINEEDITABLE = 1338;     // -> 0 or 1
constexpr UINT WLM_SETPARAEDITABLE = 1388;    // the selected paragraphs -> 1, or 0 without a selection
constexpr UINT WLM_SETLINESCREENONLY = 1399;  // the caret line alone
constexpr UINT WLM_GETLINESCREENONLY = 1400;  // -> 0 or 1
constexpr UINT WLM_SETPARASCREENONLY = 1403;  // the selected paragraphs -> 1, or 0 without a selection

constexpr UINT WLM_SETFREESCROLL = 1380;       // w: non-zero lets the view scroll away from the caret
constexpr UINT WLM_GETCARETINVIEWONLY = 1381;  // -> 1 if free scrolling is on, despite the name
