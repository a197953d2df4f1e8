// The engine's own cancel dialog of a print job, and the abort procedure that keeps it answering while pages go out.
#pragma once

#include <windows.h>

extern "C" {
// Lets waiting messages through until none is left or the job is cancelled; FALSE once it is.
BOOL CALLBACK PrinterAbortProc(HDC printer, int error);
// The dialog's lParam at creation is the DeviceInfo of the printer it names.
INT_PTR CALLBACK PrinterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
}

// The dialog, modeless, owned by `owner`; null when it cannot be made.
HWND CancelDialogCreate(HWND owner, const struct DeviceInfo& printer);
