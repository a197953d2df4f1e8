// Engine messages that read and change text, search, select, and copy and paste through memory blocks.
#pragma once

#include <windows.h>

constexpr UINT WLM_GETLINECOUNT = 1102;          // -> lines
constexpr UINT WLM_GETLINELENGTH = 1154;         // l: line -> characters, without the document's end mark
constexpr UINT WLM_GETLINETEXT = 1101;           // the caret line. w: capacity; l: buffer -> characters + 1
constexpr UINT WLM_GETLINETEXTFROMCARET = 1128;  // the same from the caret column on
constexpr UINT WLM_GETCARETCHARS = 1095;         // -> low bytes: character at the caret << 8 | the one before

constexpr UINT WLM_INSERTSTRING = 1208;   // w: length, 0 if NUL-terminated; l: text -> ok
constexpr UINT WLM_INSERTTAB = 1335;      // -> ok
constexpr UINT WLM_OVERWRITETEXT = 1194;  // w: length; l: text -> 1, or 0 if it passes the line's end
constexpr UINT WLM_MARKALLLINES = 1084;   // w: non-zero ends a paragraph at each line, 0 makes all soft wraps
constexpr UINT WLM_REFORMATALL = 1085;    // wraps the whole document again, even with word wrap off

constexpr UINT WLM_FINDTEXT = 1218;  // w: search options; l: pattern -> 1 with the hit selected, or 0

constexpr UINT WLM_SELECTALL = 1219;   // -> 1 if there is a selection now
constexpr UINT WLM_SELECTWORD = 1221;  // -> 1, or 0 if the caret is on no word
// w: on the caret line a signed distance, else a column; l: signed number of lines -> ok. (0, 0) drops the selection.
constexpr UINT WLM_SELECTFROMCARET = 1242;
constexpr UINT WLM_GETSELSTART = 1362;  // -> cell {column, line} of the anchor, 0 without a selection
// -> cell {column of the later end, lines spanned}, within one line {distance, 0}; 0 without a selection
constexpr UINT WLM_GETSELEXTENT = 1126;

constexpr UINT WLM_CANCOPY = 1280;         // -> 1 with a selection or with the caret on a picture
constexpr UINT WLM_CANPASTE = 1281;        // -> 1 if the document is editable and a known format waits
constexpr UINT WLM_COPYSELECTION = 1131;   // l: HGLOBAL* that receives the selected text -> ok
constexpr UINT WLM_GETSELHANDLES = 1277;   // l: block that receives new handles of the selection -> l, or 0
constexpr UINT WLM_PASTEHANDLES = 1278;    // w: handed to the paste; l: HGLOBAL[2] {text, fragment} -> ok
constexpr UINT WLM_GETCLIPHANDLES = 1610;  // l: HGLOBAL[2] that receives the last copy's {text, fragment} -> l
