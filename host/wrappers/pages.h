// The host's requests on pages, page margins, the print preview and header and footer editing. Without a control each
// answers -1 and sends nothing.
#pragma once

#include <windows.h>

#include "include/integers.h"

// Host numbers, after the document is paginated: the caret's page; the same counted over all rows of bound data;
// the page count, times the rows when data is bound.
int RtcSelectedPage(HWND control);
int RtcCurrentPage(HWND control);
int RtcPageCount(HWND control);

// In document units, in the order the print settings keep them.
struct PageMargins {
    i32 Left = 0;
    i32 Right = 0;
    i32 Top = 0;
    i32 Bottom = 0;
};
PageMargins RtcGetPageMargins(HWND control);
// Left and top are kept off the printer's unprintable edge. The engine's last answer.
LRESULT RtcSetPageMargins(HWND control, const PageMargins& margins);

int RtcIsPreview(HWND control);              // 0 or 1
int RtcPreview(HWND control, int on);        // 1
int RtcShowHeadFoot(HWND control, BOOL on);  // 1
