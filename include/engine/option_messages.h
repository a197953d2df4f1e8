// Engine messages for display and editing options and the view's state. In each pair the setter takes a non-zero wParam
// as on, and the getter answers 0 or 1.
#pragma once

#include <windows.h>

// What is shown.
constexpr UINT WLM_SETRETURNSVISIBLE = 1226;  // paragraph marks
constexpr UINT WLM_GETRETURNSVISIBLE = 1308;
constexpr UINT WLM_SETSPACESVISIBLE = 1243;
constexpr UINT WLM_GETSPACESVISIBLE = 1309;
constexpr UINT WLM_SETTABSVISIBLE = 1246;
constexpr UINT WLM_GETTABSVISIBLE = 1307;
constexpr UINT WLM_SETFIELDSVISIBLE = 1238;  // fields get their own background
constexpr UINT WLM_GETFIELDSVISIBLE = 1306;
constexpr UINT WLM_SETFIELDNAMESVISIBLE = 1239;  // fields show their names, not their data
constexpr UINT WLM_GETFIELDNAMESVISIBLE = 1310;
constexpr UINT WLM_SETPICTFRAME = 1419;
constexpr UINT WLM_GETPICTFRAME = 1420;
constexpr UINT WLM_SETSCREENFONTS = 1427;
constexpr UINT WLM_GETSCREENFONTS = 1428;
constexpr UINT WLM_SETSCROLLTIP = 1410;  // an indicator while the thumb is dragged
constexpr UINT WLM_GETSCROLLTIP = 1411;
constexpr UINT WLM_SETDISPLAYFLAG10 = 1404;  // only kept and handed to the panes
constexpr UINT WLM_GETDISPLAYFLAG10 = 1405;

// These four setters read only bit 0 of wParam.
constexpr UINT WLM_SETWORDWRAP = 1233;  // does not wrap the existing text again
constexpr UINT WLM_GETWORDWRAP = 1304;
constexpr UINT WLM_SETGRAYBACKGROUND = 1228;
constexpr UINT WLM_GETGRAYBACKGROUND = 1305;
constexpr UINT WLM_SETFIELDFRAMES = 1293;  // dotted frames round fields
constexpr UINT WLM_GETFIELDFRAMES = 1311;
constexpr UINT WLM_SETSHOWHIDDEN = 1295;  // hidden lines
constexpr UINT WLM_GETSHOWHIDDEN = 1312;

// How editing behaves.
constexpr UINT WLM_SETREADONLY = 1329;
constexpr UINT WLM_GETREADONLY = 1330;
constexpr UINT WLM_SETREADONLYCARET = 1376;  // a read-only view keeps its caret
constexpr UINT WLM_GETREADONLYCARET = 1377;
constexpr UINT WLM_SETEDITPROTECTED = 1386;  // protected paragraphs may be edited
constexpr UINT WLM_GETEDITPROTECTED = 1387;
constexpr UINT WLM_SETPRINTSCREENONLY = 1401;  // screen-only lines are printed and exported too
constexpr UINT WLM_GETPRINTSCREENONLY = 1402;
constexpr UINT WLM_SETREPLACESEL = 1462;  // an insertion replaces the selection
constexpr UINT WLM_GETREPLACESEL = 1463;
constexpr UINT WLM_SETCUTONREPLACE = 1407;  // a replaced selection goes to the clipboard
constexpr UINT WLM_GETCUTONREPLACE = 1408;

// Only in input mode.
constexpr UINT WLM_SETLINEREDRAW = 1224;  // w: as WLS_LINEREDRAW
constexpr UINT WLM_SETMULTILINE = 1361;   // w: as WLS_MULTILINE

constexpr UINT WLM_SETMODIFIED = 1294;     // clearing it clears the panes' too
constexpr UINT WLM_GETMODIFIED = 1164;     // -> 1 if the body or a pane is modified
constexpr UINT WLM_SETMARKCHAR = 1360;     // w: the document's end mark, 0x20 to 0xFF but not 0x7F
constexpr UINT WLM_GETMARKCHAR = 1359;     // -> the end mark
constexpr UINT WLM_GETINSERTMODE = 1099;   // -> 1 insert, 0 overwrite
constexpr UINT WLM_GETLOCKED = 1291;       // -> 1 while a field is edited in place
constexpr UINT WLM_GETCONSENTFLAG = 1409;  // -> 1 if deleting a range asks first (WLN_DELETEQUERY)

// Accepted without effect.
constexpr UINT WLM_RESERVED1071 = 1071;
constexpr UINT WLM_RESERVED1230 = 1230;
constexpr UINT WLM_RESERVED1290 = 1290;  // -> 1
