// The control's five property sheets. Each shows the values of the control or of the object at the caret, lets the
// user change them, and on Apply writes them back: at run time through the control's own messages and the engine's,
// in the report designer through the designer's entries.
//
// Each answers 1 when the sheet was closed with OK or any of its pages was applied, and 0 otherwise, also for a window
// without a control.
#pragma once

#include <windows.h>

#include "include/integers.h"

int RtcControlSheetOpen(HWND control);
int RtcInputFieldSheetOpen(HWND control, u32 fieldId);
// A field id of 0 asks for a new computed field, which only the designer makes.
int RtcComputeSheetOpen(HWND control, u32 fieldId);
int RtcSelectedTextSheetOpen(HWND control);
int RtcBitmapSheetOpen(HWND control);
