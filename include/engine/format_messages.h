// Engine messages for character and paragraph formats and tab stops. A setter acts on the selection, or else on the
// caret's format or paragraph. A font or colour index whose low 16 bits are 0xFFFF means the current one.
#pragma once

#include <windows.h>

// Style bits: 1 bold, 2 underline, 4 italic, 8 strike-out, 0x10 subscript, 0x20 superscript.
constexpr UINT WLM_GETCHARSTYLE = 1105;   // -> style bits
constexpr UINT WLM_SETCHARSTYLE = 1244;   // w: style bits, 255 keeps them; l: COLORREF, -1 keeps it -> ok
constexpr UINT WLM_GETCOLORINDEX = 1096;  // -> the current colour's index
constexpr UINT WLM_GETCOLOR = 1323;       // w: colour index -> COLORREF, -1 for a bad index
constexpr UINT WLM_GETRUNTYPE = 1106;     // -> 0 text, 5 and up an object, 6 a picture, 10 and up a field's id

constexpr UINT WLM_GETCURFONTINDEX = 1321;       // -> the current font's index
constexpr UINT WLM_GETCHARFORMAT = 1320;         // w: font index; l: FontParam* to fill as printed -> ok
constexpr UINT WLM_GETDISPLAYCHARFORMAT = 1430;  // w: font index; l: FontParam* to fill as shown -> ok
constexpr UINT WLM_SETCHARFORMATEX = 1322;       // w: mask of the parts to take; l: FontParam* -> ok
constexpr UINT WLM_SETFONTEX = 1363;             // w: HFONT; l: MAKELONG(repaint, 1 if its height is in printer pixels)
constexpr UINT WLM_GETFONTHANDLE = 1098;         // w: font index; l: screen or printer variant -> new HFONT, or 0
constexpr UINT WLM_GETSCREENFONTTYPE = 1429;     // w: font index -> its type, 0 with screen fonts off

constexpr UINT WLM_GETALIGNMENT = 1094;       // -> 0 left, 1 right, 2 centred, 3 justified
constexpr UINT WLM_SETALIGNMENT = 1222;       // w: the same
constexpr UINT WLM_GETSPACING = 1127;         // -> 0 single, 1 one and a half, 2 double
constexpr UINT WLM_SETSPACING = 1234;         // w: the same
constexpr UINT WLM_GETCARETLINEWIDTH = 1451;  // -> where the text ends if left-aligned, in printer pixels

constexpr UINT WLM_GETDEFAULTTAB = 1270;  // -> the default tab width
constexpr UINT WLM_SETDEFAULTTAB = 1247;  // w: width, 0 for 1500
// w: 0 left, 1 right, 2 decimal, 3 centred; l: position, 0x8000000 for the caret's -> pixels, 0x8000000 if refused
constexpr UINT WLM_ADDTABSTOP = 1141;
constexpr UINT WLM_DELETETABSTOP = 1075;  // l: position in printer pixels -> 1 if the caret paragraph lost a stop
constexpr UINT WLM_MOVETABSTOP = 1165;    // l: TabMoveRecord* -> ok
constexpr UINT WLM_MOVEINDENT = 1166;     // l: IndentMoveRecord* -> ok
constexpr UINT WLM_GETPARATABS = 1391;    // l: HGLOBAL* that receives a new ParaTabBlock -> ok
constexpr UINT WLM_SETPARATABS = 1245;    // l: ParaTabBlock*, null removes stops and indents -> ok
constexpr UINT WLM_NOTIFYTABS = 1619;     // sends WLN_RULERTABS
