// The ids of the print preview's panel and of its page buttons.
#pragma once

#define IDD_PREVIEW_PANEL 100
#define IDC_PREVIEW_WIDTH 101  // the paper, shown only
#define IDC_PREVIEW_HEIGHT 102
#define IDC_PREVIEW_TOP 103
#define IDC_PREVIEW_LEFT 104
#define IDC_PREVIEW_RIGHT 105
#define IDC_PREVIEW_BOTTOM 106
#define IDC_PREVIEW_PAGE 107     // the number of the page shown, from 1
#define IDC_PREVIEW_BUTTONS 108  // previous and next page

// Each button shows one of two bitmaps, as it is enabled or not.
#define IDB_PREVIEW_PREVIOUS 61
#define IDB_PREVIEW_PREVIOUS_DISABLED 62
#define IDB_PREVIEW_NEXT 63
#define IDB_PREVIEW_NEXT_DISABLED 64
