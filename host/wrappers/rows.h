// The host's requests that scroll the view, line by line, page by page, or from row to row of bound grid data.
// Without a control each answers -1 and sends nothing.
#pragma once

#include <windows.h>

int RtcScrollLines(HWND control, int lines);  // down for positive, up for negative: 1

// Each shows the row's document from its start with the row's values in the fields; an embedded control tells the
// report of a new row. A row beyond the last shows the last. The row then current, 0 when the report has none, -1
// while no report is bound.
int RtcScrollNextRow(HWND control);
int RtcScrollPriorRow(HWND control);
int RtcScrollToRow(HWND control, int row);  // 0 means 1: 1, -1 when unbound or negative; always tells the report

// A page on; at the end of a row's document, the next row. A page back; on the first line of a row's document after
// the first, the previous row's end. The current row while rows are shared or the control is embedded, else 1.
int RtcScrollNextPage(HWND control);
int RtcScrollPriorPage(HWND control);
