// The dialog for the indents, alignment, line spacing and tab stops of the selected paragraphs. It reads them from the
// engine window and writes them back itself.
#pragma once

#include <windows.h>

#include <array>

// The caller fills in the engine window and leaves the rest zero.
struct ParagraphDlgBlock {
    HWND Engine = nullptr;
    HFONT Font = nullptr;
    HGLOBAL Tabs = nullptr;
    std::array<HBITMAP, 4> TabMarks{};  // by TabKind
};
static_assert(sizeof(ParagraphDlgBlock) == 7 * sizeof(HANDLE));

// Answers 1 for OK and 0 for Cancel.
extern "C" INT_PTR WINAPI ParagraphDialogBox(HWND parent, ParagraphDlgBlock* block);
extern "C" INT_PTR CALLBACK ParagraphDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
