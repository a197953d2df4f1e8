// The interface of the tool windows: messages, notification codes, styles and records.
// A message answers 0 unless a result is named. A notification is WM_COMMAND to the parent, with the code in the high
// word of wParam and the tool window as lParam.
#pragma once

#include <windows.h>

#include <cstddef>

#include "base/flags.h"
#include "include/integers.h"

// The button group. An index outside the sub-buttons is ignored.

constexpr UINT TBM_SETTEXT = 1025;   // wParam: index or kAllButtons; lParam: text
constexpr UINT TBM_SETIMAGE = 1026;  // wParam: index or kAllButtons; lParam: bitmap, which stays the caller's
constexpr UINT TBM_GETVALUE = 1027;  // result: the index selected last, or kNoButton
constexpr UINT TBM_GETCHECK = 1028;  // wParam: index; result: 1 when on
constexpr UINT TBM_SETCHECK = 1029;  // wParam: index; lParam: on. Acts as a click does, without notifying
constexpr UINT TBM_RECREATE = 1030;  // lParam: const Button3Block*
constexpr UINT TBM_SETFONT = 1032;   // wParam: font, which becomes the group's
constexpr UINT TBM_ENABLE = 1033;    // wParam: index; lParam: enabled

constexpr WORD TBN_CLICKED = 1;

constexpr DWORD BGS_EMPTY = 0x0010;  // ignore the creation parameter

constexpr int kAllButtons = -1;
constexpr int kNoButton = -1;

enum ButtonGroupFlag : u16 {
    BGF_FIXEDCELLS = 0x0001,    // cells of the block's size, spread over the window
    BGF_PROPORTIONAL = 0x0002,  // cells that divide the window; wins over BGF_FIXEDCELLS
    BGF_RADIO = 0x0004,         // exactly one is on
    BGF_TOGGLE = 0x0008,
    BGF_RADIOOFF = 0x0010,  // at most one is on
    BGF_PUSH = 0x0020,      // on while held
    BGF_DEEPBEVEL = 0x0040,
    BGF_NOLAYOUT = 0x0080,  // keep the cells when the window is resized
    BGF_FOCUSFRAME = 0x0100,
    BGF_NOFOCUSRECT = 0x0200,
};

// Centre wins over right and bottom, and those win over left and top.
enum ButtonAlignment : u16 {
    BGA_LEFT = 0x01,
    BGA_RIGHT = 0x02,
    BGA_TOP = 0x04,
    BGA_BOTTOM = 0x08,
    BGA_HCENTER = 0x10,
    BGA_VCENTER = 0x20,
    BGA_SINGLELINE = 0x40,
};

enum class ButtonState : u16 { On = 0x1, Enabled = 0x2 };

#pragma pack(push, 1)
struct Button3ItemDesc {
    Flags<ButtonState> State;
    wchar_t Text[30] = {};  // '&' marks the mnemonic
    HBITMAP Image = nullptr;
    HBITMAP DisabledImage = nullptr;
    Flags<ButtonAlignment> ImageAlignment;
    Flags<ButtonAlignment> TextAlignment;
};

// The creation parameter of a button group. `Count` descriptions follow it.
struct Button3Block {
    u8 Count = 0;
    u8 Spare = 0;
    Flags<ButtonGroupFlag> GroupFlags;
    u16 CellWidth = 0;
    u16 CellHeight = 0;
};

// A block with room for its descriptions.
template <size_t Capacity>
struct Button3BlockOf {
    Button3Block Header;
    Button3ItemDesc Items[Capacity];
};
#pragma pack(pop)

static_assert(sizeof(Button3Block) == 8 && offsetof(Button3ItemDesc, Image) == 62);
static_assert(sizeof(void*) != 4 || (sizeof(Button3ItemDesc) == 74 && offsetof(Button3ItemDesc, ImageAlignment) == 70));

// The icon bar.

constexpr UINT IBM_SETSTYLE = 1025;        // wParam: the character attribute byte
constexpr UINT IBM_GETSTYLE = 1026;        // result: the character attribute byte
constexpr UINT IBM_SETALIGNMENT = 1027;    // wParam: 0 left, 1 right, 2 centre, 3 justify
constexpr UINT IBM_GETALIGNMENT = 1028;    // result: the alignment
constexpr UINT IBM_SETSPACING = 1029;      // wParam: 0 single, 1 one and a half, 2 double
constexpr UINT IBM_GETSPACING = 1030;      // result: the line spacing
constexpr UINT IBM_GETCOLOR = 1031;        // result: COLORREF
constexpr UINT IBM_GETMARKS = 1032;        // result: non-zero when returns, spaces and tabs are shown
constexpr UINT IBM_SETMARKS = 1033;        // wParam: shown
constexpr UINT IBM_GETFONT = 1036;         // lParam: FontParam* to fill
constexpr UINT IBM_SETFONT = 1037;         // wParam: 1 for a height in printer pixels; lParam: const FontParam*
constexpr UINT IBM_SETSIZETEXT = 1038;     // wParam: quarter points
constexpr UINT IBM_CLOSEDROPDOWNS = 1039;  // closes the lists of both boxes
constexpr UINT IBM_GETTABKIND = 1040;      // result: TabKind
constexpr UINT IBM_SETTABKIND = 1041;      // wParam: TabKind
constexpr UINT IBM_SETSCREENFONTS = 1042;  // refreshes the font lists
constexpr UINT IBM_GETFONTFLAG = 1043;     // result: 1 for a raster face
constexpr UINT IBM_NAMEEDITKEY = 1044;     // wParam: the box's id; lParam: const IconBarEditKey*
constexpr UINT IBM_SIZEEDITKEY = 1045;     // wParam: the box's id; lParam: const IconBarEditKey*
constexpr UINT IBM_SETCOLOR = 1055;        // lParam: COLORREF

constexpr WORD IBN_STYLE = 1;
constexpr WORD IBN_ALIGNMENT = 2;
constexpr WORD IBN_SPACING = 3;
constexpr WORD IBN_COLOR = 4;
constexpr WORD IBN_MARKS = 5;
constexpr WORD IBN_FONTNAME = 6;
constexpr WORD IBN_FONTSIZE = 7;
constexpr WORD IBN_FONTDIALOG = 8;
constexpr WORD IBN_TABKIND = 9;

// Tab, Enter or Escape was released in the field of a box.
struct IconBarEditKey {
    HWND Box = nullptr;
    UINT Key = 0;
};

// The tab bar. An x is the place that a marker stands for, in pixels from the left edge of the document.

constexpr UINT TAM_CLEARLEFTINDENT = 1025;   // takes the first-line indent with it
constexpr UINT TAM_1026 = 1026;              // as TAM_CLEARLEFTINDENT
constexpr UINT TAM_CLEARRIGHTINDENT = 1027;  // empties the right indent
constexpr UINT TAM_GETLEFTINDENT = 1028;     // result: const TabBarReply*
constexpr UINT TAM_GETRIGHTINDENT = 1029;    // result: const TabBarReply*, with the left edge of the marker
constexpr UINT TAM_GETCURRENT = 1030;        // result: const TabBarReply* for the marker last notified
constexpr UINT TAM_1033 = 1033;              // as TAM_SETLEFTINDENT
constexpr UINT TAM_SETLEFTINDENT = 1034;     // lParam: x
constexpr UINT TAM_SETRIGHTINDENT = 1035;    // lParam: x
constexpr UINT TAM_ADDTAB = 1036;            // wParam: 1 to drop all tab stops first; lParam: x. Notifies
constexpr UINT TAM_LOADTABS = 1037;          // wParam: 1 to drop all markers first; lParam: const ParaTabBlock* or null
constexpr UINT TAM_SETOFFSET = 1038;         // wParam: repaint; lParam: the client x of the document's left edge
constexpr UINT TAM_SETCURRENT = 1039;        // lParam: const TabBarValues*
constexpr UINT TAM_SCROLL = 1040;            // wParam: pixels to the right, signed
constexpr UINT TAM_GETSCROLL = 1041;         // result: the scroll offset
constexpr UINT TAM_SETUNIT = 1042;           // wParam: units per inch
constexpr UINT TAM_GETLASTPOS = 1043;        // result: the client x last pointed at
constexpr UINT TAM_GETTABTYPE = 1044;        // result: the TabKind last notified
constexpr UINT TAM_SETTABTYPE = 1045;        // wParam: the TabKind of new tab stops
constexpr UINT TAM_GETVALUE = 1046;          // result: the default-tab interval
constexpr UINT TAM_SETVALUE = 1047;          // wParam: the default-tab interval, in document units
constexpr UINT TAM_GETFIRSTINDENT = 1048;    // result: const TabBarReply*
constexpr UINT TAM_1074 = 1074;              // does nothing

// The high byte of a tab bar's code. The low byte is the marker's TabKind, or kNoMarkerKind.
constexpr u8 TAN_ADDED = 1;
constexpr u8 TAN_MOVED = 2;
constexpr u8 TAN_REMOVED = 3;  // sent while the tab stop can still be read
constexpr u8 TAN_DRAGGED = 4;
constexpr u8 TAN_SCROLLED = 7;
constexpr u8 TAN_REFUSED = 255;

constexpr u8 kNoMarkerKind = 255;  // the mouse moved over the bar with no button down

// Valid until the next message that answers with one.
struct TabBarReply {
    i32 Position = 0;  // document units
    i32 Value = 0;     // the engine's own value for the marker
};

// The engine's values for the current marker and for the one that moves with it.
struct TabBarValues {
    i32 Value = 0;
    i32 CompanionValue = 0;
};

// The ruler.

constexpr UINT RLM_SCROLL = 1025;     // wParam: pixels to the right or down, signed
constexpr UINT RLM_SETOFFSET = 1026;  // wParam: repaint; lParam: offset in pixels
constexpr UINT RLM_SCROLL2 = 1027;    // as RLM_SCROLL
constexpr UINT RLM_SETUNIT = 1028;    // wParam: 72, 1000 or 2540 units per inch
constexpr UINT RLM_SETWRAP = 1029;    // wParam: the label after which counting starts again; 0 for none
constexpr UINT RLM_SETSIDE = 1030;    // wParam: 1 puts the labels at the bottom or right edge

constexpr WORD RLN_DBLCLK = 1;
constexpr WORD RLN_RDBLCLK = 2;

// Centimetres win over inches and inches over points; with none of them the unit is centimetres.
constexpr DWORD RLS_INCH = 0x0010;
constexpr DWORD RLS_CM = 0x0020;
constexpr DWORD RLS_POINTS = 0x0040;
constexpr DWORD RLS_HORZ = 0x0080;

// The splitter pane.

constexpr UINT PNM_GETPOS = 1025;  // result: the low word of the last y dragged to, in the parent's client area

constexpr WORD PNN_MOVED = 1;

// The status line.

constexpr UINT STM_SETMINWIDTH = 1025;   // wParam: the least width of the text area at the left
constexpr UINT STM_ADDFIELD = 1026;      // wParam: width; lParam: framed. Fields are added from right to left
constexpr UINT STM_SETTEXT = 1027;       // wParam: field index; lParam: text
constexpr UINT STM_SHOWMESSAGE = 1028;   // wParam: length; lParam: text that covers the whole line
constexpr UINT STM_CLEARMESSAGE = 1029;  // shows the fields again
constexpr UINT STM_GETHEIGHT = 1030;     // result: the height that suits the font
constexpr UINT STM_SETPROGRESS = 1031;   // wParam: length; lParam: text for the area at the left
