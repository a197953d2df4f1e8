// The control's own print job: its cancel dialog and the texts it shows.
#pragma once

#define IDD_CONTROL_PRINT_CANCEL 1006
#define IDC_CONTROL_PRINT_PROGRESS 2100

// Each takes the page and the page count, the copy too where it says so.
#define IDS_CONTROL_PRINT_PROGRESS 524
#define IDS_CONTROL_PRINT_PROGRESS_COPY 526
// The cancel dialog's title: the printer and its port, or the plain one when either is unknown.
#define IDS_CONTROL_PRINT_TITLE 525
#define IDS_CONTROL_PRINT_PLAIN_TITLE 532
// The spooler's name of a document that has none.
#define IDS_CONTROL_PRINT_DOCUMENT 531
