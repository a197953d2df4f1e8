// What the control tells its host: notifications to the parent window or, when embedded in a report, events raised
// through the report engine. A comment lists the arguments in the order of their indexes.
#pragma once

#include <windows.h>

// WM_COMMAND to the parent, which reads the arguments with RCM_GETEVENTARGS during the call.
constexpr WORD RCN_PICTUREACTIVATED = 1;
constexpr WORD RCN_FIELDACTIVATED = 2;  // the field's name, in lower case and without braces
constexpr WORD RCN_DOUBLECLICKED = 3;
constexpr WORD RCN_SAVING = 4;       // the file exists; a non-zero answer cancels the save
constexpr WORD RCN_PRINTHEADER = 5;  // page and page count over all rows, row; non-zero leaves out the header
constexpr WORD RCN_PRINTFOOTER = 6;  // likewise for the footer
constexpr WORD RCN_MODIFIED = 7;
constexpr WORD RCN_RBUTTONDOWN = 8;  // only with the pop-up menu off
constexpr WORD RCN_CARETMOVED = 9;   // the view moved horizontally
constexpr WORD RCN_SCROLLED = 10;
constexpr WORD RCN_LBUTTONDOWN = 11;  // also for the middle button
constexpr WORD RCN_LBUTTONUP = 12;    // also for the middle button
constexpr WORD RCN_MOUSEMOVE = 13;
constexpr WORD RCN_RBUTTONUP = 14;
constexpr WORD RCN_KEY = 15;  // virtual key, 1 for Shift + 2 for Ctrl; non-zero skips the key
constexpr WORD RCN_SETFOCUS = 16;
constexpr WORD RCN_KILLFOCUS = 17;
constexpr WORD RCN_ERROR = 18;  // error number, 1 to 14

// WM_COMMAND to the designer window, with 1 in place of the control's id.
constexpr WORD RCN_PAINTERCLICK = 23;      // the RtcClickRecord is being filled
constexpr WORD RCN_PAINTERCLICKDONE = 24;  // it is complete

// Raised with HostGridFireEvent. A field argument is 0 when there is no field.
constexpr WORD RCE_DOUBLECLICKED = 0x500;  // column, line, row, 0
constexpr WORD RCE_CLICKED = 0x501;        // column, line, row, field
constexpr WORD RCE_FIELDCHANGED = 0x700;   // row, the new current field
constexpr WORD RCE_ROWCHANGED = 0x800;     // the new row
constexpr WORD RCE_KILLFOCUS = 0x905;
constexpr WORD RCE_SETFOCUS = 0x906;
constexpr WORD RCE_RBUTTONDOWN = 0x90A;  // x, y, row, field; only with the pop-up menu off
constexpr WORD RCE_FIELDCHAR = 0x90C;    // a character was typed into a field
constexpr WORD RCE_CARETMOVED = 0x90D;   // horizontal scroll position
constexpr WORD RCE_SCROLLED = 0x90E;     // only while rows are bound
constexpr WORD RCE_SIZE = 0x910;         // wParam of WM_SIZE, width, height
constexpr WORD RCE_PRINTSTART = 0x913;   // page count over all rows
constexpr WORD RCE_PRINTPAGE = 0x914;    // page over all rows; a non-zero answer skips it in a print job
constexpr WORD RCE_PRINTEND = 0x915;
constexpr WORD RCE_KEY = 0x916;  // as RCN_KEY
