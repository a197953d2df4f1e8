// The selected-text sheet: the alignment of the selected paragraphs on its own page, and the character format on the
// host's Font page.
#pragma once

#include <windows.h>

#include "host/sheets/page_data.h"

// Takes the chosen alignment into the record; no choice leaves it as it was. Always succeeds.
bool RtcSelectedTextPageRead(HWND page, PropPageData& data);

extern "C" {
INT_PTR CALLBACK RTC_DlgSelectedTextProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
int WINAPI RTC_SelectedTextUpdate(void* data);
}
