// The programming interface of the control window: its messages, its property ids, and the messages it exchanges with
// the host's report engine and designer.
//
// A comment reads "w: wParam; l: lParam -> result". An argument that is not named is unused, and a message without a
// stated result answers 0. Lines and columns count from 0, rows from 1. A "new string" belongs to the control's memory
// context.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/integers.h"

// Editing.
constexpr UINT RCM_INSERTDOCUMENT = 3000;  // w: file type, 1 text or 3 RTF; l: file name
constexpr UINT RCM_INSERTPICTURE = 3009;   // l: file name
constexpr UINT RCM_DELETE = 3001;          // the field at the caret -> 0; otherwise as WM_CLEAR
constexpr UINT RCM_COPY = 3002;
constexpr UINT RCM_CUT = 3003;
constexpr UINT RCM_PASTE = 3011;
constexpr UINT RCM_CANPASTE = 3054;  // -> 0 or 1
constexpr UINT RCM_UNDO = 3041;
constexpr UINT RCM_CANUNDO = 3038;  // -> 0 or 1
constexpr UINT RCM_3040 = 3040;     // -> the newest undo record's type + 1, or 0
constexpr UINT RCM_RESET = 3091;    // starts an empty document

// Caret and selection.
constexpr UINT RCM_SETCARET = 3056;  // w: column; l: line
// w, l: as WLM_SELECTFROMCARET -> the selection's length; -1 for a window of the class without a control
constexpr UINT RCM_SETSEL = 3022;
constexpr UINT RCM_SELECTTEXTALL = 3023;
constexpr UINT RCM_SELECTTEXTLINE = 3024;
constexpr UINT RCM_SELECTTEXTWORD = 3025;
constexpr UINT RCM_SELECT_3107 = 3107;   // from the document's start to column w of line l
constexpr UINT RCM_SELECT_3108 = 3108;   // from column w of line l to the document's end
constexpr UINT RCM_SELECT_3109 = 3109;   // from the caret over the line's length less w characters
constexpr UINT RCM_SELECT_3110 = 3110;   // the first w characters of line l
constexpr UINT RCM_3121 = 3121;          // drops the selection
constexpr UINT RCM_HASSELECTION = 3053;  // -> 1 if there is something to copy

// Format.
constexpr UINT RCM_SETTEXTSTYLE = 3090;     // w, l: as WLM_SETCHARSTYLE
constexpr UINT RCM_GETTEXTSTYLE = 3116;     // -> style bits
constexpr UINT RCM_SETFONT = 3092;          // l: LOGFONTW* with lfHeight in points
constexpr UINT RCM_GETFONTNAME = 3119;      // l: RtcFontQuery* of at least 86 bytes -> 1, or -1 and nothing written
constexpr UINT RCM_SETALIGNMENT = 3093;     // w: as WLM_SETALIGNMENT
constexpr UINT RCM_SETTEXTWIDTH = 3104;     // w: as WLM_SETTEXTWIDTH
constexpr UINT RCM_SETOBJECTFORMAT = 3105;  // w: attributes for the object at the caret
constexpr UINT RCM_SETPOINTER = 3094;       // l: name of the mouse pointer

// The caret's character format, as RCM_GETFONTNAME fills it. The host gives its size; the fields from Style on are
// written, the spare word never.
#pragma pack(push, 2)
struct RtcFontQuery {
    u32 Size;  // in bytes, at least kRtcFontQueryMinimum
    u32 Spare;
    u32 Style;   // style bits as WLM_GETCHARSTYLE answers them
    i32 Height;  // lfHeight of the current font
    COLORREF Color;
    u8 CharSet;
    u8 PitchAndFamily;
    wchar_t FaceName[LF_FACESIZE];  // terminated
};
#pragma pack(pop)
constexpr u32 kRtcFontQueryMinimum = 86;
static_assert(sizeof(RtcFontQuery) == kRtcFontQueryMinimum);
static_assert(offsetof(RtcFontQuery, CharSet) == 20 && offsetof(RtcFontQuery, FaceName) == 22);

// Lines, pages and output.
constexpr UINT RCM_LINECOUNT = 3007;     // -> lines
constexpr UINT RCM_LINELENGTH = 3008;    // l: line, counted from 1 -> characters
constexpr UINT RCM_TEXTLINE = 3028;      // as WLM_GETLINETEXT
constexpr UINT RCM_PAGECOUNT = 3010;     // -> pages
constexpr UINT RCM_CURRENTPAGE = 3055;   // -> the caret's page; while printing, the page over all rows
constexpr UINT RCM_POSITION = 3012;      // l: RtcPositionQuery*
constexpr UINT RCM_SAVEDOCUMENT = 3016;  // as RTF. l: file name -> as RtcSaveDocument
constexpr UINT RCM_PREVIEW = 3013;       // w: on or off -> as RtcPreview
constexpr UINT RCM_PRINT = 3014;         // l: RtcPrintSpec*, null for the control's own -> the job's result

// The selection's anchor and caret in host numbers, as RCM_POSITION fills them: the start pair always, the end pair
// as well when Count is above 2. The earlier of the two points has its column moved on by one.
struct RtcPositionQuery {
    i32 StartLine;
    i32 StartColumn;
    i32 EndLine;
    i32 EndColumn;
    i32 Count;  // in: how many of the four are wanted
};
static_assert(sizeof(RtcPositionQuery) == 20);

// RTF in memory.
constexpr UINT RCM_COPYRTF = 3048;        // the whole document. l: buffer sized by RCM_COPYRTFSIZE
constexpr UINT RCM_COPYRTFSIZE = 3049;    // -> characters
constexpr UINT RCM_GETSELRTF = 3111;      // the selection. l: RtcRtfBuffer*, zero-filled to the smaller size
constexpr UINT RCM_GETSELRTFSIZE = 3112;  // -> bytes
constexpr UINT RCM_PASTERTF = 3050;       // w: 0 or 1 body, 2 header, 3 footer; l: RTF -> as RtcPasteRTF

// Where RCM_GETSELRTF writes: a capacity of 0 or less leaves the buffer untouched.
struct RtcRtfBuffer {
    wchar_t* Text;
    i32 Capacity;  // in characters
};
#ifndef _WIN64
static_assert(sizeof(RtcRtfBuffer) == 8);
#endif

// Header and footer.
constexpr UINT RCM_SHOWHEADFOOT = 3027;  // w: on or off -> as RtcShowHeadFoot
constexpr UINT RCM_3052 = 3052;          // as WLM_ISHEADERFOOTERACTIVE
constexpr UINT RCM_PARTHEADER = 3057;    // makes the header the edit target -> the previous target
constexpr UINT RCM_PARTFOOTER = 3058;    // likewise the footer
constexpr UINT RCM_PARTBODY = 3059;      // likewise the body
constexpr UINT RCM_GETPART = 3113;       // -> 1 body, 2 header, 3 footer
constexpr UINT RCM_GETPARTRAW = 3117;    // -> 0 body, 1 header, 2 footer

// Input fields.
constexpr UINT RCM_INSERTFIELD = 3006;        // w: attributes; l: name
constexpr UINT RCM_DELETEFIELDBYNAME = 3115;  // every field of that name. l: name, left as it is
constexpr UINT RCM_SETFIELDRECORD = 3095;     // l: RtcComputeBlock* of a computed field the designer added
constexpr UINT RCM_FIELDNAME = 3098;          // at the caret -> new string: the name, "bitmap" or "rte text"
constexpr UINT RCM_FIELDDATA = 3100;          // at the caret -> new string, empty outside a field
constexpr UINT RCM_FIELDDATALENGTH = 3101;    // at the caret -> characters, -1 while no row is current
constexpr UINT RCM_SETFIELDDATA = 3004;       // at the caret. l: text -> 1, or -1
constexpr UINT RCM_SETFIELDVALUE = 3103;      // stores into the bound column. w: field id; l: value
// w: column, or -n for the first of 1 to n that the host accepts; l: row -> the host's check, or -1
constexpr UINT RCM_SETCURRENTFIELD = 3122;

// What RCM_SETFIELDRECORD gets. The control keeps copies of the three texts, the last only when given, as the
// computed record of the named field's table entry.
struct RtcComputeBlock {
    const wchar_t* Name;  // without braces
    const wchar_t* Expression;
    u32 Spare[2];
    const wchar_t* Extra;
};
#ifndef _WIN64
static_assert(sizeof(RtcComputeBlock) == 20);
#endif

// Bound rows. The scrolling messages answer as the RtcScroll routine of the same name.
constexpr UINT RCM_SHAREDATA = 3051;    // binds the fields to the report's columns -> as RtcShareData
constexpr UINT RCM_GETROW = 3096;       // -> the current row
constexpr UINT RCM_3114 = 3114;         // -> the current row less the row count, at least 1
constexpr UINT RCM_ROWTOFIELDS = 3102;  // l: row, copied into the fields if it is the current one
constexpr UINT RCM_REFRESHFIELDS = 3106;
constexpr UINT RCM_SCROLLNEXTPAGE = 3043;
constexpr UINT RCM_SCROLLPRIORPAGE = 3044;
constexpr UINT RCM_SCROLLNEXTROW = 3045;
constexpr UINT RCM_SCROLLPRIORROW = 3046;
constexpr UINT RCM_SCROLLTOROW = 3047;  // l: row

// Dialogs.
constexpr UINT RCM_COMPUTEPROPERTIES = 3060;  // the sheet for a new computed field -> its result
constexpr UINT RCM_PROPERTIES = 3064;         // the sheet for what is at the caret -> its result
constexpr UINT RCM_CONTROLPROPERTIES = 3065;  // the control's own sheet -> its result
constexpr UINT RCM_FIND = 3123;
constexpr UINT RCM_FINDNEXT = 3124;
constexpr UINT RCM_FINDPRIOR = 3125;
constexpr UINT RCM_REPLACE = 3126;

constexpr UINT RCM_GETEVENTARGS = 3097;  // -> the six argument words of the RCN_ event being sent

constexpr UINT RCM_SETPROPERTY = 3070;  // w: RCP_ id; l: value
constexpr UINT RCM_GETPROPERTY = 3071;  // w: RCP_ id -> value, 0 for an unknown id

// Property ids. A value is a boolean unless a comment says otherwise.
constexpr UINT RCP_WORDWRAP = 3072;
constexpr UINT RCP_RETURNSVISIBLE = 3073;
constexpr UINT RCP_SPACESVISIBLE = 3074;
constexpr UINT RCP_TABSVISIBLE = 3075;
constexpr UINT RCP_HEADERFOOTER = 3076;  // fixed at creation
constexpr UINT RCP_INPUTFIELDSVISIBLE = 3077;
constexpr UINT RCP_PICTUREFRAME = 3078;
constexpr UINT RCP_INPUTFIELDNAMESVISIBLE = 3079;
constexpr UINT RCP_POPMENU = 3080;
constexpr UINT RCP_UNIT = 3081;                 // 1000 or 2540
constexpr UINT RCP_BACKCOLOR = 3082;            // a host colour
constexpr UINT RCP_INPUTFIELDBACKCOLOR = 3083;  // a host colour; setting it also shows the fields
constexpr UINT RCP_TABBAR = 3084;
constexpr UINT RCP_RULERBAR = 3085;
constexpr UINT RCP_TOOLBAR = 3086;
constexpr UINT RCP_DISPLAYONLY = 3087;

// The report engine's messages. These go to its own procedure, which gives the answer; then the control does its share.
constexpr UINT RCM_GRID_PRINT = 1303;         // prints to the HDC answered. l or bit 0 of w: no cancel dialog
constexpr UINT RCM_GRID_DATALOADED = 1306;    // a positive answer binds the fields
constexpr UINT RCM_GRID_SYNCROW_1308 = 1308;  // shows the first row -> 0
constexpr UINT RCM_GRID_SYNCROW_1310 = 1310;  // the same
constexpr UINT RCM_GRID_ROWDELETED = 1329;    // fields without data show "??"
constexpr UINT RCM_GRID_REFRESH = 1330;       // refreshes the bound fields

// Only passed on to the report engine.
constexpr UINT RCM_GRID_ROWCOUNT = 1320;  // -> rows
constexpr UINT RCM_GRID_1304 = 1304;
constexpr UINT RCM_GRID_1305 = 1305;
constexpr UINT RCM_GRID_1309 = 1309;
constexpr UINT RCM_GRID_1311 = 1311;
constexpr UINT RCM_GRID_1321 = 1321;
constexpr UINT RCM_GRID_1322 = 1322;
constexpr UINT RCM_GRID_1323 = 1323;
constexpr UINT RCM_GRID_1328 = 1328;
constexpr UINT RCM_GRID_1339 = 1339;
constexpr UINT RCM_GRID_1340 = 1340;
constexpr UINT RCM_GRID_1341 = 1341;

// Answered by the control alone. The scrolling messages are those of the same names above.
constexpr UINT RCM_GRID_ROWFOCUS = 1307;      // l, result: as RtcGridRowFocus
constexpr UINT RCM_GRID_RETRIEVED = 1312;     // l, result: as RtcGridRetrieve
constexpr UINT RCM_GRID_GETROW = 1313;        // -> the current row
constexpr UINT RCM_GRID_1334 = 1334;          // the same
constexpr UINT RCM_GRID_1336 = 1336;          // the same
constexpr UINT RCM_GRID_ISCURRENTROW = 1337;  // l: row -> 0 or 1
constexpr UINT RCM_GRID_FIELDINFO = 1314;     // the field at the caret. w: 0 -> its column; 1 -> its name, a new string
constexpr UINT RCM_GRID_FIELDINFO2 = 1335;    // the same
constexpr UINT RCM_GRID_ACCEPTFIELD = 1338;   // as Return in the field at the caret
constexpr UINT RCM_GRID_SCROLLTOROW = 1315;
constexpr UINT RCM_GRID_SCROLLNEXTROW = 1316;
constexpr UINT RCM_GRID_SCROLLPRIORROW = 1317;
constexpr UINT RCM_GRID_SCROLLNEXTPAGE = 1318;
constexpr UINT RCM_GRID_SCROLLPRIORPAGE = 1319;
constexpr UINT RCM_GRID_GETWINDOW = 1353;  // -> the control window
constexpr UINT RCM_GRID_HASOBJECT = 1357;  // -> 1 if the host accepts an object of the report's chain

// Refused with -1.
constexpr UINT RCM_GRID_1343 = 1343;
constexpr UINT RCM_GRID_1344 = 1344;
constexpr UINT RCM_GRID_1345 = 1345;

// Sent by the control to the designer window, its parent's parent.
constexpr UINT HPM_STATUSTEXT = 5555;  // l: text
