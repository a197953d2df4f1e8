// The link between the input fields and the rows of a host report control: binding the fields to the report's
// columns, copying the current row into them, refreshing their formats from the column descriptions, and storing a
// typed value back into the report.
//
// The fields are bound by name: a column named "Customer" feeds the fields whose key is "{CUSTOMER}". Rows count from
// 1 here and in the control's current row, 0 meaning no row; the report engine's item calls count them from 0.
#pragma once

#include <windows.h>

#include "include/integers.h"

struct RtcControl;

// How a binding fills the fields it binds.
enum class BindFill : bool {
    FirstRow,  // with the first row's values, and tells the report of the new row when embedded
    Quiet,     // binds only
};

// Whether the engine paints again once a row is in the fields.
enum class RowRepaint : bool { No, Yes };

// The host's binding of `control`'s fields to the report control of window `grid`: the rows are shared, so the
// report's computed columns are not walked. As RtcShareData.
int RtcShareDataCall(HWND control, HWND grid);

// Binds the fields to the columns of the report that `grid` answers for: the control window itself passes the
// report's messages on to the report engine. A plain control enters a field for every column; an embedded one binds
// only the fields its document has. 1; -1 for a null grid window or when a field cannot be entered, with the view
// painting again.
int RtcShareData(RtcControl& control, HWND grid, BindFill fill);

// Copies the current row into the fields, lowering the current row to the last one when it lies beyond. 0; -1 when
// the report has no rows, which leaves no row current.
int RtcRowToFields(RtcControl& control, RowRepaint repaint);

// Sets field `id` to the text of the report's item at `row` and `column`, both from 1: 1.
int RtcGridGetString(RtcControl& control, HWND grid, int column, int row, u32 id);

// The field formats from the report's column descriptions, in the header, the footer and the body, for every column
// and computed column. The edit target is left as it was; the answer is the engine's to setting it back, or 0 when a
// column's field could not be entered.
LRESULT RtcFieldsRefresh(RtcControl& control);

// The report moved its focus to `row` (0 for the current one): the row before it becomes current. 1, or -1 when the
// report has no rows or refuses the row.
int RtcGridRowFocus(RtcControl& control, int row);

// After the report retrieved its data: binds quietly if nothing is bound, then shows the row the report names with
// the texts the retrieve left. That row, or -1 when the report answers a failure.
int RtcGridRetrieve(RtcControl& control, LPARAM argument);

// The report has no row to show: every field says "??" and no row is current.
void RtcFieldsUnknown(RtcControl& control);

// Stores a typed value into `column` of the current row; refreshes the field formats when the report takes it. The
// report's answer, non-zero when stored.
BOOL RtcGridStoreValue(RtcControl& control, int column, u32 id, const wchar_t* value, int flag1, int flag2);

// The computed fields from the current row, while a report is bound.
void RtcComputedFieldsFetch(RtcControl& control);

// Whether the report accepts one of the objects of the control's column chain.
bool RtcGridHasObject(const RtcControl& control);
