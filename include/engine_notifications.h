// What an engine window tells its parent: WM_COMMAND with the window's control id and one of these codes in wParam and
// the window in lParam. While handling it, the parent fetches the details with the message named beside the code. The
// parent's answer is ignored unless a comment says what it means.
#pragma once

#include <windows.h>

// Errors.
constexpr WORD WLN_ERRTEXTBUFFER = 1;      // memory ran short and the spare buffer was given up for a line's text
constexpr WORD WLN_NOSELECTION = 2;        // the operation needs a selection
constexpr WORD WLN_LOADERROR4 = 3;         // the file is not a native document
constexpr WORD WLN_LOADERROR1 = 4;         // reading the document failed
constexpr WORD WLN_FAILED = 5;             // an operation failed, as a rule for lack of memory
constexpr WORD WLN_SAVEERROR2 = 6;         // the file could not be written
constexpr WORD WLN_CREATEFAILED = 7;       // the document could not be set up
constexpr WORD WLN_SWAPDELETEFAILED = 8;   // the swap file was left behind when the document was released
constexpr WORD WLN_SWAPFAILED = 9;         // the heap could not be set up
constexpr WORD WLN_SWAPWRITEFAILED = 10;   // a write to the swap file came out short
constexpr WORD WLN_LOADERROR5 = 11;        // the file is not RTF
constexpr WORD WLN_LOADERROR3 = 12;        // the file is of a newer version
constexpr WORD WLN_FONTTABLEFULL = 13;     // no slot is left for a new font
constexpr WORD WLN_NODEFAULTPRINTER = 14;  // the default printer could not be selected
constexpr WORD WLN_SAVEERROR6 = 15;        // sharing violation on the file to be written
constexpr WORD WLN_LOWRESOURCES = 16;      // under 25 % of system resources are free; WLM_GETNOTIFYWPARAM: percent

// The format at the caret may have changed. Held while redraw is off or a caret key is handled, then sent once.
constexpr WORD WLN_PARACHANGED = 20;
constexpr WORD WLN_SPACINGCHANGED = 42;
constexpr WORD WLN_CHARFORMATCHANGED = 43;
constexpr WORD WLN_RULERTABS = 44;        // WLM_GETNOTIFYTABBLOCK: the paragraph's tab stops and indents
constexpr WORD WLN_FONTINFOCHANGED = 60;  // also after a change of printer or page set-up
constexpr WORD WLN_FONTCHANGED = 61;      // dropped when WLN_FONTINFOCHANGED is held too

// The document.
constexpr WORD WLN_FILEEXISTS = 52;       // a save would overwrite a file; non-zero cancels it
constexpr WORD WLN_RANGEDELETED = 53;     // the deletion announced by WLN_DELETEQUERY is done
constexpr WORD WLN_DELETEQUERY = 55;      // a range is about to be deleted with the consent flag set; 1 cancels
constexpr WORD WLN_DOCREADY = 62;         // a document was set up
constexpr WORD WLN_TABWIDTHCHANGED = 90;  // the default tab width was set
constexpr WORD WLN_MODIFIED = 91;         // the first change to an unmodified document; needs WLS_INPUTNOTIFY
constexpr WORD WLN_DEFAULTSSET = 93;      // the display or document defaults were set

// Input fields and pictures.
constexpr WORD WLN_FIELDSTORED = 24;  // an edit in place was stored; WLM_GETNOTIFYDATA lends the text
// The parent is to store a typed value (WLM_GETNOTIFYDATA). It answers a pointer to {HGLOBAL of the text to show, u32};
// a null handle refuses the value and the edit stays open.
constexpr WORD WLN_FIELDVALUE = 25;
constexpr WORD WLN_FIELDVALUEQUERY = 32;  // a value was typed; non-zero asks for WLN_FIELDVALUE
constexpr WORD WLN_FIELDACTIVATE = 34;    // Return or a double click on a field
constexpr WORD WLN_FIELDWIDTHSET = 41;    // listed fields got a width; WLM_GETFIELDWIDTHDATA
constexpr WORD WLN_FIELDCREATED = 86;
constexpr WORD WLN_PICTUREACTIVATE = 89;  // Return or a double click on a selected picture
constexpr WORD WLN_OBJECTRESIZED = 92;    // an object was resized with the mouse

// Scrolling. A partner is a window that mirrors a scroll bar (WLM_SETHSCROLLNOTIFY, WLM_SETVSCROLLNOTIFY).
constexpr WORD WLN_HSCROLLQUERY = 26;  // answer the partner's horizontal position
constexpr WORD WLN_VSCROLLQUERY = 27;  // answer the partner's vertical position
constexpr WORD WLN_HSCROLLED = 28;     // the horizontal offset changed; WLM_GETHSCROLLDELTA
constexpr WORD WLN_HSCROLLPOS = 36;    // a new position for the partner; WLM_GETHSCROLLPOS
constexpr WORD WLN_HSCROLLRANGE = 37;  // a partner was set; WLM_GETHSCROLLRANGE
constexpr WORD WLN_VSCROLLRANGE = 39;  // a partner was set; WLM_GETVSCROLLRANGE
constexpr WORD WLN_VSCROLLPOS = 40;    // a new position for the partner, in percent; WLM_GETVSCROLLPOS
constexpr WORD WLN_AREASCROLLED = 46;  // an area of the view was scrolled; WLM_GETVSCROLLPOS, WLM_GETSCROLLDELTA

// Status.
constexpr WORD WLN_STATUSCHANGED = 49;  // page, line or column changed and there is no status window
constexpr WORD WLN_STATUSTEXT = 50;  // a status or progress text, with no status window to show it; WLM_GETNOTIFYTEXT
constexpr WORD WLN_FLUSHED = 87;     // held notifications are out, the status has changed and no typed character waits

// Pagination and page output.
constexpr WORD WLN_PRINTHEADER = 47;       // a page's header comes next; non-zero leaves out the header pane
constexpr WORD WLN_PRINTFOOTER = 48;       // a page's footer comes next; non-zero leaves out the footer pane
constexpr WORD WLN_PRINTRUNTEXT = 57;      // the caret line's data; WLM_GETNOTIFYDATA, WLM_GETRUNTEXTTYPE, ...EXTRA
constexpr WORD WLN_PAGINATERUNTEXT = 59;   // a line has paragraph extra data; WLM_GETNOTIFYDATA, WLM_GETRUNTEXTPOS
constexpr WORD WLN_PAGINATERUNQUERY = 84;  // the same, when the page output wants the answer
constexpr WORD WLN_PAGECOUNT = 70;         // background pagination reports; WLM_GETNOTIFYPAGECOUNT: a page index
constexpr WORD WLN_PAGECOUNTCHANGED = 88;  // background pagination changed the count; details likewise

// Input that is reported whatever the style.
constexpr WORD WLN_TEXTDBLCLK = 22;  // a double click on plain text
constexpr WORD WLN_INSERTKEY = 29;   // Insert alone was pressed; the engine itself changes no mode
constexpr WORD WLN_KILLFOCUS = 30;   // WLM_GETNOTIFYWPARAM, WLM_GETNOTIFYLPARAM: the message's arguments
constexpr WORD WLN_SETFOCUS = 35;    // likewise; WLN_PARACHANGED follows
constexpr WORD WLN_TIMER = 71;       // the window received WM_TIMER
constexpr WORD WLN_PAGEDOWN94 = 94;  // sent by the Page Down movement

// Input that is reported only with WLS_INPUTNOTIFY. WLM_GETNOTIFYWPARAM and WLM_GETNOTIFYLPARAM give the arguments of
// the window message of the same name.
constexpr WORD WLN_KEYDOWN = 64;  // non-zero skips the key
constexpr WORD WLN_KEYUP = 65;
constexpr WORD WLN_CHAR = 66;        // non-zero skips the character
constexpr WORD WLN_SYSKEYDOWN = 67;  // non-zero skips the key
constexpr WORD WLN_SYSKEYUP = 68;    // non-zero skips the key
constexpr WORD WLN_SYSCHAR = 69;     // non-zero skips the character
constexpr WORD WLN_LBUTTONDOWN = 72;
constexpr WORD WLN_MBUTTONDOWN = 73;
constexpr WORD WLN_RBUTTONDOWN = 74;
constexpr WORD WLN_LBUTTONUP = 75;
constexpr WORD WLN_MBUTTONUP = 76;
constexpr WORD WLN_RBUTTONUP = 77;
constexpr WORD WLN_LBUTTONDBLCLK = 78;
constexpr WORD WLN_MBUTTONDBLCLK = 79;
constexpr WORD WLN_RBUTTONDBLCLK = 80;
constexpr WORD WLN_MOUSEMOVE = 81;
constexpr WORD WLN_HOTSPOTUP = 82;  // the left button was released inside the text rectangle
