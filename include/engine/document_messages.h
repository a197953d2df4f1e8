// Engine messages that load, insert, save and reset whole documents and exchange RTF.
#pragma once

#include <windows.h>

constexpr UINT WLM_RESETDOC = 1174;  // discards the document and starts an empty one

// Replace the document by a file. l: file name -> ok
constexpr UINT WLM_LOADTEXTFILE = 1155;    // ANSI text
constexpr UINT WLM_LOADNATIVEFILE = 1156;  // w: reader options
constexpr UINT WLM_LOADOEMFILE = 1157;     // OEM text
constexpr UINT WLM_LOADRTFFILE = 1287;

// Insert a file at the caret. l: file name -> ok
constexpr UINT WLM_INSERTTEXTFILE = 1044;    // ANSI text
constexpr UINT WLM_INSERTNATIVEFILE = 1045;  // w: reader options
constexpr UINT WLM_INSERTOEMFILE = 1046;     // OEM text
constexpr UINT WLM_INSERTRTFFILE = 1288;

// Save the document. w: file-open mode; l: file name -> ok, 0 also when the parent cancels (WLN_FILEEXISTS)
constexpr UINT WLM_SAVETEXTFILE = 1214;   // text in the host's encoding mode 2
constexpr UINT WLM_SAVETEXTFILE2 = 1216;  // the same
constexpr UINT WLM_SAVETEXTMODE4 = 1254;  // text in encoding mode 4
constexpr UINT WLM_SAVETEXTMODE8 = 1255;  // text in encoding mode 8
constexpr UINT WLM_SAVETEXTMODE9 = 1256;  // text in encoding mode 9
constexpr UINT WLM_SAVENATIVEFILE = 1215;
constexpr UINT WLM_SAVENATIVEFILEEX = 1266;  // w: writer options instead; the mode is 0x1042
constexpr UINT WLM_SAVERTFFILE = 1289;

// The native format in memory, which is how a file holds its header and footer.
constexpr UINT WLM_SAVEPART = 1601;      // l: HGLOBAL* that receives the image -> ok
constexpr UINT WLM_GETSAVEINFO = 1406;   // -> the size of the image that WLM_SAVEPART made
constexpr UINT WLM_LOADPART = 1602;      // l: HGLOBAL of an image -> ok; a pane is not reset first
constexpr UINT WLM_INSERTDOCEX = 1611;   // l: HGLOBAL of an image to insert at the caret -> ok
constexpr UINT WLM_RELOADFORMAT = 1612;  // rereads a native file's fields. w: reader options; l: file name -> ok

constexpr UINT WLM_GETDOCINFO = 1318;  // l: DocInfoBlock* to fill with new global blocks, 0 for absent texts -> ok
constexpr UINT WLM_SETDOCINFO = 1319;  // l: DocInfoBlock*; takes the first six texts, null removes one -> ok

constexpr UINT WLM_GETRTF = 1453;    // -> HGLOBAL with the selection as RTF, or 0
constexpr UINT WLM_PASTERTF = 1454;  // l: HGLOBAL of RTF to insert at the caret -> the import's result

// Sent by the body to its panes during an RTF conversion.
constexpr UINT WLM_EXPORTRTFBODY = 1615;  // l: RtfExportBlock* -> ok
constexpr UINT WLM_RESETRTFPAGE = 1616;   // begins an import. w: converter window; l: nonzero for an insertion
constexpr UINT WLM_ENDRTFIMPORT = 1617;   // l: MAKELONG(redraw, word wrap), the states to restore
constexpr UINT WLM_RTFIMPORTITEM = 1618;  // w: the converter's notification code -> the item's result
