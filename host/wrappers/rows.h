// The host's requests that scroll the view, line by line, page by page, or from row to row of bound grid data.
// Without a control each answers -1 and sends nothing.
#pragma once

#include <windows.h>

int RtcScrollLines(HWND control, int lines);  // down for positive, up for negative: 1

// The new row, -1 while no data is bound.
int RtcScrollNextRow(HWND control);
int RtcScrollPriorRow(HWND control);
int RtcScrollToRow(HWND control, int row);  // 0 means 1: 1, -1 when unbound or negative

// A page on; at the end of a row's document, the next row. The current row while rows are shared or the control is
// embedded, else 1.
int RtcScrollNextPage(HWND control);
int RtcScrollPriorPage(HWND control);
