// What the engine's dialogs have in common: measures in edit controls, the controls' font, and their place on screen.
#pragma once

#include <windows.h>

#include "base/gdi.h"

// A measure in thousandths, shown with two decimals and read with three.
void DlgSetItemFixed(HWND dialog, int item, int thousandths);
int DlgGetItemFixed(HWND dialog, int item);

// Gives the edit controls, list boxes and combo boxes the first child's font at normal weight. Keep the result for as
// long as they live; it is null when there is no such font.
UniqueFont DlgSetChildFontsNormal(HWND dialog);

// Answers the procedure that was replaced last, or null when the dialog has no edit control.
WNDPROC DlgSubclassEdits(HWND dialog, WNDPROC procedure);

// Centres the window on its owner, or on the screen when the owner has no size, and shows it.
void DlgCenterOnOwner(HWND owner, HWND window);
