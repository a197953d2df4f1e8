// The Print Specifications page of the control's sheet: the document name that the spooler shows, the page margins
// and, where the report engine prints the control, its paper, orientation and prompt.
#pragma once

#include <windows.h>

extern "C" {
INT_PTR CALLBACK RTC_DlgPrintSpecProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Writes the page's values back to the report engine, to the control's own print settings or to the designer: 1.
int WINAPI RTC_PrintSpecUpdate(void* parameter);
}
