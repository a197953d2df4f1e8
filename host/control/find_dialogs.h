// The control's Find and Replace dialogs and its Find, Find Next and Find Previous commands. The dialogs keep what the
// user chose in the control's find state, from one use to the next.
#pragma once

#include <windows.h>

struct RtcControl;

// For RCM_FIND and the menu's "&Find...": the Find dialog, then one search with what it stored. For RCM_FINDNEXT and
// "Find Next": forward from the caret; for RCM_FINDPRIOR and "Find Previous": backward. 0, or -1 for another command.
int RtcFindCommand(RtcControl& control, UINT command);

// The Replace dialog, which searches and replaces while it is open: 0.
int RtcReplaceDlgOpen(RtcControl& control);

// The Find dialog alone, with no search after it: the dialog's result.
INT_PTR RtcFindDlgOpenPlain(RtcControl& control);

// Shows the stored options and search text; the direction list always starts on "All".
void RtcFindDlgInit(HWND dialog, const RtcControl& control);
// Stores the options, the search text and the direction chosen. An empty text leaves none stored.
void RtcFindDlgRead(HWND dialog, RtcControl& control);

extern "C" INT_PTR CALLBACK RTC_Find_Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" INT_PTR CALLBACK RTC_Replace_Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
