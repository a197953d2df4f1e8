// The property sheets: their captions and the titles of the host's pages.
#pragma once

#define IDS_SHEET_INPUT_FIELD 501
#define IDS_SHEET_BITMAP 502
#define IDS_SHEET_COMPUTE 504
#define IDS_SHEET_CONTROL 505
#define IDS_SHEET_SELECTED_TEXT 506
#define IDS_SHEET_FONT_PAGE 511
#define IDS_SHEET_POINTER_PAGE 512
