// The ids of the cancel dialog that a print job shows, and of its texts.
#pragma once

#define IDD_PRINT_CANCEL 2200
#define IDC_PRINT_PAGE 301      // "Print Page 3 of"
#define IDC_PRINT_DOCUMENT 302  // the document's name in quotes
#define IDC_PRINT_DEVICE 303    // "to" and the printer's name

// Each has room for 64 characters, and takes one value: a page number, a document name, a printer name.
#define IDS_PRINT_PAGE 34
#define IDS_PRINT_DOCUMENT 35
#define IDS_PRINT_DEVICE 36
