// The dialog that chooses a face, a size, styles and a colour.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/font_param.h"

struct FontListCtx;

#pragma pack(push, 2)
struct FontDlgBlock {
    FontParam Format = {};        // its height is in the pixels of the screen for a screen font, else of the printer
    FontListCtx* List = nullptr;  // the dialog's own, while it is open
    HFONT Font = nullptr;         // likewise
    HANDLE Reserved[6] = {};
    u32 ScreenFont = 0;
    u32 ShowScreenFonts = 0;
};
#pragma pack(pop)

static_assert(sizeof(void*) != 4 || (sizeof(FontDlgBlock) == 138 && offsetof(FontDlgBlock, ScreenFont) == 130));

// Answers 1 for OK and 0 for Cancel. The block follows the user's choices at once, so it changes in both cases.
extern "C" INT_PTR WINAPI FontDialogBox(HWND parent, FontDlgBlock* block);
extern "C" INT_PTR CALLBACK FontDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
