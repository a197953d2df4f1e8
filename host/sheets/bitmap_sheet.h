// The picture sheet: how the picture at the caret is sized, its size and its crop offsets, all in document units.
#pragma once

#include <windows.h>

#include "host/sheets/page_data.h"

// Takes the size mode and the four numbers into the record, each kept in 16 bits. Always succeeds.
bool RtcBitmapPageRead(HWND page, PropPageData& data);

extern "C" {
INT_PTR CALLBACK RTC_DlgBitmapProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
int WINAPI RTC_BitmapUpdate(void* data);
}
