// The host's report engine, qxtse100.dll, which drives the host's report control, Tessera, whose rows feed the input
// fields. All its entries are imported by ordinal.
//
// What the control passes and relies on is fixed here; how the report engine keeps its rows, columns and objects is
// its own. Its objects and column handles are opaque: the control only hands back what it was given.
#pragma once

#include <windows.h>

#include "include/integers.h"
#include "include/print_spec.h"

struct GridObject;  // a link of one of the report engine's object chains, or a column handle

// A column of the report, as HostGridDescribeColumn tells it.
struct GridColumnDesc {
    const wchar_t* Name;
    u16 Attributes;  // the field attribute word for the engine's field objects; bit 7 marks a fixed width
    u16 Width;       // in document units
    u8 Unused[4];
    GridObject* Object;  // the column object
};

// A computed column, as HostGridDescribeCompute tells it.
struct GridComputeDesc {
    const wchar_t* Name;
    u8 Unused[4];
    u16 Attributes;  // as a column's
    u16 Width;
    GridObject* Handle;  // for HostGridGetItemString
    GridObject* Object;
};

#ifndef _WIN64
static_assert(sizeof(GridColumnDesc) == 16 && offsetof(GridColumnDesc, Object) == 12);
static_assert(sizeof(GridComputeDesc) == 20 && offsetof(GridComputeDesc, Handle) == 12);
#endif

// Bit 7 of a field attribute word: the field has a fixed width.
constexpr u16 kFieldFixedWidth = 1 << 7;

// What an embedded control offers the report engine before it handles a message, and hands it again after. The
// control writes the message at its head; the rest is the engine's to use during the call.
struct GridMessageWork {
    UINT_PTR Message;
    WPARAM WParam;
    LPARAM LParam;
    u8 Engine[1536 - 3 * sizeof(UINT_PTR)];
};
static_assert(sizeof(GridMessageWork) == 1536);

extern "C" {

// The report control's own window procedure, which the control calls with CallWindowProcW for the grid messages
// that it passes on.
LRESULT CALLBACK HostGridWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Before and after every message of an embedded control but WM_CREATE. A non-zero answer takes the message: the
// control then does nothing with it and answers -1.
BOOL WINAPI HostGridPreMessage(HWND control, GridMessageWork* work);
void WINAPI HostGridPostMessage(HWND control, GridMessageWork* work);

// Events of an embedded control: the arguments first, then the event, whose answer the engine gives back. An argument
// that the report engine refuses is answered with 0.
BOOL WINAPI HostGridSetEventArg(HWND control, int index, LPARAM value);
void WINAPI HostGridSetEventArgField(HWND control, int index, GridObject* columns, u32 field);
LRESULT WINAPI HostGridFireEvent(HWND control, WORD event);

// The report's print settings. The strings of a filled record stay the engine's.
BOOL WINAPI HostGridGetPrintSpec(HWND control, RtcPrintSpec* spec);
void WINAPI HostGridSetPrintSpec(HWND control, const RtcPrintSpec* spec);
// Left, right, top and bottom, in document units.
void WINAPI HostGridSetPrintMargins(HWND control, const i32* margins);
void WINAPI HostGridPrintDone(HWND control);  // after the report printed the control into its job
void WINAPI HostGridPrintEnd(HWND control);   // after the control's own job
void WINAPI HostGridSetPreview(HWND control, BOOL on);
void WINAPI HostGridSetUnits(HWND control, int unit);

// The object chains: columns from the creation block's head, computed columns likewise.
GridObject* WINAPI HostGridGetObject(HWND control);  // the grid data object, once data is loaded
GridObject* WINAPI HostGridNextObject(GridObject* object);
GridObject* WINAPI HostGridNextCompute(GridObject* object);
BOOL WINAPI HostGridObjectTest(GridObject* object);
void WINAPI HostGridDescribeColumn(HWND window, GridObject* column, GridColumnDesc* description);
void WINAPI HostGridDescribeCompute(HWND window, GridObject* compute, GridComputeDesc* description);

// An expression of the report, such as "tessera.column.count" or "#2.name". The answer stays the engine's until its
// next call; null when it has none.
const wchar_t* WINAPI HostGridDescribe(HWND grid, const wchar_t* expression);
// Carries out an assignment such as tessera.pointer="ARROW!"; non-zero when done.
BOOL WINAPI HostGridModify(HWND grid, const wchar_t* expression);

// Columns count from 1, rows from 1 unless said otherwise. Texts answered stay the engine's until its next call.
GridObject* WINAPI HostGridFindColumn(HWND grid, int column);
// `row` counts from 0. A column object of null names the column by its number alone. *color is left as it is, or
// set to the colour that the value is to be shown in.
const wchar_t* WINAPI HostGridGetItemDisplay(HWND grid, GridObject* column, int columnNumber, int row, COLORREF* color);
// A computed column's value; `row` counts from 0. The column may be named by its handle or by its object.
const wchar_t* WINAPI HostGridGetItemString(HWND grid, GridObject* compute, int row);
// The length of an item's text in its low 16 bits, signed; 0 or less for none. `zero` is 0.
int WINAPI HostGridItemTextLength(HWND grid, int row, int column, int zero, int flag);
// Copies the item's text, cut to `capacity` units with its terminator.
void WINAPI HostGridItemText(HWND grid, int row, int column, wchar_t* buffer, int capacity, int zero, int flag);
// Stores a typed value; non-zero when the report took it.
BOOL WINAPI HostGridSetItem(HWND grid, int row, int column, const wchar_t* value, GridObject* columns, int flag1,
                            int flag2);
// The text that a retrieve left for the column, or null.
const wchar_t* WINAPI HostGridColumnText(HWND grid, int column);
// Negative when the row may not be shown.
int WINAPI HostGridRowStatus(HWND grid, int row);
// Negative on failure, else the row to show.
int WINAPI HostGridRetrieveStatus(HWND control, LPARAM argument);
// Brings the grid data object up to date with the report's rows.
void WINAPI HostGridSyncObject(HWND control);

// The report's verdict on the column's field. A click on the field is heard only when it answers 0, while making
// the field current takes a non-zero answer as consent.
int WINAPI HostGridFieldCheck(GridObject* columns, int column);
// Makes the column's field current in the report, and answers the field's name, or null.
const wchar_t* WINAPI HostGridFieldFocus(GridObject* columns, int column);
}
