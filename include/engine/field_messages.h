// Engine messages for input fields and pictures. Field ids start at 10. A byte list is a u8 count followed by that many
// u8 ids, a word list the same in u16. "w high" is bits 8 to 15 of wParam.
#pragma once

#include <windows.h>

// The field table.
constexpr UINT WLM_GETLASTFIELDINDEX = 1413;  // -> entries - 1
constexpr UINT WLM_GETFIELDID = 1412;         // w: entry index -> id, 0 if out of range
constexpr UINT WLM_SETFIELDNAME = 1324;       // w: id, added if new; l: name -> ok
constexpr UINT WLM_SETFIELDDATA = 1065;       // w: id; l: text -> ok
constexpr UINT WLM_LOCKFIELDTEXT = 1159;      // w: id; l: 0 data, else name -> the text, or 0
constexpr UINT WLM_UNLOCKFIELDTEXT = 1264;    // until this follows, the document counts as not ready
constexpr UINT WLM_SETFIELDTABLE = 2022;      // body to pane. w: size in bytes; l: HGLOBAL of the table to share
constexpr UINT WLM_FIELDTABLEGROWN = 2023;    // w: bytes added; passed on to the panes

// Inserting leaves the caret behind the new field.
constexpr UINT WLM_INSERTFIELD = 1138;    // w: MAKEWORD(id, attributes); l: name -> ok
constexpr UINT WLM_INSERTFIELDEX = 1347;  // l: pointer to {u16 id, u16 attributes, name} -> ok
constexpr UINT WLM_DELETEFIELD = 1074;    // the object at the caret. w high: repaint -> ok

// What WLM_INSERTFIELDEX points to.
struct FieldInsertBlock {
    WORD Id;
    WORD Attributes;
    const wchar_t* Name;
};
#ifndef _WIN64
static_assert(sizeof(FieldInsertBlock) == 8);
#endif

// What the parent's answer to WLN_FIELDVALUE points to.
struct FieldValueAnswer {
    HGLOBAL Text;    // the value the field is to show; null refuses the typed value
    DWORD FreeText;  // non-zero: the engine frees Text once it is stored
};
#ifndef _WIN64
static_assert(sizeof(FieldValueAnswer) == 8);
#endif

// Move to the next listed field. w high: search code; l: list, null for any -> id, 2 in a text area, 0 for none
constexpr UINT WLM_FINDFIELD = 1175;  // byte list
constexpr UINT WLM_GOTOFIELD = 1348;  // word list

// The field or object at the caret.
constexpr UINT WLM_GETFIELDTEXT = 1103;        // l: buffer -> length, -1 outside a field
constexpr UINT WLM_GETFIELDTEXTLENGTH = 1125;  // -> length, -1 outside a field
constexpr UINT WLM_FILLFIELD = 1331;           // w: character to repeat over the field's width -> ok
constexpr UINT WLM_GETFIELDWIDTH = 1366;       // -> width, -1 outside a field
constexpr UINT WLM_SETFIELDWIDTH = 1367;       // w: width -> ok
constexpr UINT WLM_GETFIELDBYTE = 1371;        // -> the option byte, 0xFF without an object
constexpr UINT WLM_SETFIELDBYTE = 1372;        // w: the option byte -> ok
constexpr UINT WLM_GETOBJECTFLAGS = 1104;      // -> attributes, 0xFFFF without an object
constexpr UINT WLM_SETOBJECTATTRS = 1240;      // w: attributes -> ok
constexpr UINT WLM_ADDOBJECTATTRS = 1296;      // w: attributes -> ok
constexpr UINT WLM_REMOVEOBJECTATTRS = 1297;   // w: attributes -> ok

// The fields of the byte list in lParam.
constexpr UINT WLM_SETMATCHINGATTRS = 1223;     // w high: attributes -> ok
constexpr UINT WLM_ADDMATCHINGATTRS = 1298;     // w high: attributes -> ok
constexpr UINT WLM_REMOVEMATCHINGATTRS = 1299;  // w: attributes -> ok
constexpr UINT WLM_SETMATCHINGWIDTH = 1368;     // w: width

// The fields of the word list in lParam.
constexpr UINT WLM_ASSIGNRANGEOBJATTRS = 1349;  // w: attributes -> ok
constexpr UINT WLM_SETRANGEOBJATTRS = 1350;     // w high: attributes to add -> ok
constexpr UINT WLM_CLEARRANGEOBJATTRS = 1351;   // w high: attributes to remove -> ok
constexpr UINT WLM_SETLISTEDWIDTH = 1369;       // w: width

// Editing in place.
constexpr UINT WLM_ENDFIELDEDIT = 1292;     // w: non-zero repaints the panes -> 1, or 0 if the value is refused
constexpr UINT WLM_SCROLLFIELDEDIT = 1621;  // w: signed pixels by which caret and editor move down

// The look of all fields.
constexpr UINT WLM_SETFIELDBACKCOLOR = 1355;  // l: COLORREF
constexpr UINT WLM_GETFIELDBACKCOLOR = 1356;  // -> COLORREF, light gray until one is set
constexpr UINT WLM_SETFIELDVIEWFLAG = 1373;   // w: on or off
constexpr UINT WLM_GETFIELDVIEWFLAG = 1374;   // -> 0 or 1

// Pictures. Scaling modes: 0 natural size, clipped; 2 fitted with its aspect ratio; others stretched to the frame.
constexpr UINT WLM_INSERTBITMAP = 1134;   // w: HBITMAP -> ok
constexpr UINT WLM_INSERTPICTURE = 1392;  // w: scaling mode; l: name of a BMP file -> non-zero, or 0
constexpr UINT WLM_SETPICTMODE = 1397;    // w: scaling mode -> ok
constexpr UINT WLM_GETPICTMODE = 1398;    // -> scaling mode, 0xFFFF off a picture
constexpr UINT WLM_SETPICTSIZE = 1423;    // l: MAKELONG(width, height) -> ok
constexpr UINT WLM_GETPICTSIZE = 1425;    // -> MAKELONG(width, height), 0x80008000 off a picture
constexpr UINT WLM_SETPICTOFFSET = 1424;  // l: MAKELONG(x, y), the signed crop -> ok
constexpr UINT WLM_GETPICTOFFSET = 1426;  // -> MAKELONG(x, y), 0x80008000 off a picture
