// The dialog for the page size, the margins and the default tab width of a document.
#pragma once

#include <windows.h>

#include "include/integers.h"

// The caller fills in the engine window. The lengths are in document units; the right and the bottom margin are
// negative where the text area passes the edge of the paper.
struct DocFormatDlgBlock {
    HWND Engine = nullptr;
    HFONT Font = nullptr;
    u16 PageWidth = 0;
    u16 PageHeight = 0;
    u16 Top = 0;
    u16 Left = 0;
    i16 Bottom = 0;
    i16 Right = 0;
    u16 DefaultTab = 0;
};

// Answers 1 for OK and 0 for Cancel.
INT_PTR DocFormatDialogBox(HWND parent, DocFormatDlgBlock* block);
