// Engine messages with which the parent fetches the details of the notification it is handling. They take no arguments,
// and each answers what the last notification of its kind left behind.
#pragma once

#include <windows.h>

constexpr UINT WLM_GETNOTIFYWPARAM = 1341;   // -> the 16-bit wParam of a key, mouse or focus message
constexpr UINT WLM_GETNOTIFYWPARAM2 = 1345;  // the same
constexpr UINT WLM_GETNOTIFYLPARAM = 1342;   // -> its lParam

constexpr UINT WLM_GETNOTIFYTABBLOCK = 1109;  // -> ParaTabBlock*, good only during WLN_RULERTABS
constexpr UINT WLM_GETNOTIFYDATA = 1112;      // -> HGLOBAL of a field's value or a line's data
constexpr UINT WLM_GETFIELDWIDTHDATA = 1114;  // -> the width of WLN_FIELDWIDTHSET
constexpr UINT WLM_GETNOTIFYTEXT = 1121;      // -> the text of WLN_STATUSTEXT, at most 79 characters
constexpr UINT WLM_GETNOTIFYTEXTLEN = 1122;   // -> its length; for a line's data the length + 1
constexpr UINT WLM_GETNOTIFYLENGTH = 1314;    // the same

constexpr UINT WLM_GETHSCROLLDELTA = 1116;  // -> old offset - new offset, in pixels
constexpr UINT WLM_GETHSCROLLRANGE = 1117;  // -> range
constexpr UINT WLM_GETHSCROLLPOS = 1118;    // -> MAKELONG(position, visible width); position 0 after WLN_HSCROLLED
constexpr UINT WLM_GETVSCROLLRANGE = 1119;  // -> range
constexpr UINT WLM_GETVSCROLLPOS = 1120;    // -> MAKELONG(position or first value, second value of WLN_AREASCROLLED)
constexpr UINT WLM_GETSCROLLDELTA = 1115;   // -> the signed distance of WLN_AREASCROLLED

constexpr UINT WLM_GETRUNTEXTTYPE = 1313;       // -> the signed type of WLN_PRINTRUNTEXT
constexpr UINT WLM_GETRUNTEXTEXTRA = 1315;      // -> its extra value
constexpr UINT WLM_GETRUNTEXTPOS = 1378;        // -> cell {0, the caller's value} of WLN_PAGINATERUNTEXT and ...QUERY
constexpr UINT WLM_GETNOTIFYPAGECOUNT = 1344;   // -> the page index of WLN_PAGECOUNT and ...CHANGED
constexpr UINT WLM_GETNOTIFYPAGECOUNT2 = 1385;  // the same
