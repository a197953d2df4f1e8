// The blocks that callers of the engine's printing and preview messages fill in.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/integers.h"

// One range of pages of a document, to be printed on a DC or shown in the preview. Packed: the document name follows
// the last page number without a gap.
#pragma pack(push, 1)
struct PrintPageBlock {
    HDC Target;   // null: the printer DC of the window's printer
    RECT Body;    // all zero: the engine works out where the text area lies on the paper
    HWND Header;  // engine windows whose documents are printed as header and footer, or null
    HWND Footer;
    u32 CallerValue;     // the engine leaves it alone
    u16 FirstPage;       // from 1
    u16 LastPage;        // 0: to the end
    u16 ShownFirstPage;  // the number that the page counter shows for the first page
    const wchar_t* DocumentName;
};

// A print job with the engine's cancel dialog. Each null field is filled with the engine's choice, which the caller
// then finds in its block.
struct PrintJobInfo {
    HDC Printer;        // null: the printer DC of the window's printer
    HWND CancelDialog;  // null: the engine makes its own
    HWND Owner;         // null: the active window; disabled while the job runs
    HWND PageText;      // null: the cancel dialog's page line
    u16 PageNumber;
    const wchar_t* PageFormat;  // with one %u; null: the engine's text
    const wchar_t* DocumentName;
    ABORTPROC AbortProc;  // null: the engine's, which keeps the dialog working
};
#pragma pack(pop)

#ifndef _WIN64
static_assert(sizeof(PrintPageBlock) == 42 && offsetof(PrintPageBlock, DocumentName) == 38);
static_assert(sizeof(PrintJobInfo) == 30 && offsetof(PrintJobInfo, PageFormat) == 18);
#endif

// Draws one page of the preview in place of the engine: the engine window and the preview's block of that page.
using PreviewPageOutput = void(CALLBACK*)(HWND engine, PrintPageBlock* page);

// What a caller gives the preview. The engine writes its instance handle into the first field before it opens.
struct PreviewCreateBlock {
    HGLOBAL Instance;
    HWND Header;  // engine windows printed as header and footer of the page shown, or null
    HWND Footer;
    PreviewPageOutput Output;  // null: the engine draws the page
};
