// The dialogs that pick from the sixteen colours. The caller's colour follows the selection at once, so it may have
// changed even after Cancel.
#pragma once

#include <windows.h>

struct BackColorDlgBlock {
    COLORREF Text;
    COLORREF Field;
};

constexpr INT_PTR kNoColorChosen = -1;

// Answers the index of the chosen colour, or kNoColorChosen.
extern "C" INT_PTR WINAPI ColorDialogBox(HWND parent, COLORREF* color);
extern "C" INT_PTR CALLBACK ColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Answers 1 for OK and 0 for Cancel.
INT_PTR BackColorDialogBox(HWND parent, BackColorDlgBlock* colors);
