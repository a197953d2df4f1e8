// The host's requests on pages, page margins, the print preview and header and footer editing. Without a control each
// answers -1 and sends nothing.
#pragma once

#include <windows.h>

#include "include/integers.h"

struct RtcControl;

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
// Zero without a control.
PageMargins RtcGetPageMargins(HWND control);
// Every margin is kept off the printer's unprintable edge and within what the engine's word holds. The
// engine's last answer.
LRESULT RtcSetPageMargins(HWND control, const PageMargins& margins);

int RtcIsPreview(HWND control);  // 0 or 1

// Opens (1) or closes (0) the print preview, which shows the margins of the control's print settings and hides the
// tool windows; closing keeps the margins it leaves for printing and brings back the editing margins and the tool
// windows. Nothing when the preview already is as asked, or for another value, except that closing a preview that the
// engine closed itself still brings back what its opening hid and kept. 1; -1 when the engine does not open the
// preview, which leaves all as it was, or when there is no memory to keep the editing margins in.
int RtcPreview(HWND control, int on);

// Switches header and footer editing on or off: 1. Switching it on closes an open preview, whose margins are then
// kept for printing.
int RtcShowHeadFoot(HWND control, BOOL on);

// The engine has closed a preview that the control opened, by a key in its panel or because the header and footer
// layout changed: the margins left in the preview are kept for printing, and the tool windows and editing margins
// come back. Nothing while the preview is open, or when the control opened none.
void RtcPreviewEnded(RtcControl& control);
