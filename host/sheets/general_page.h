// The General page of the control's sheet: the control's display switches, its tool windows, its two background
// colours and its unit of measure.
#pragma once

#include <windows.h>

#include "host/sheets/page_data.h"

// A switch of the page, by the id of its box or of its property.
struct GeneralSwitch {
    UINT Id;
    BOOL PropPageData::*Field;
};

extern "C" {
INT_PTR CALLBACK RTC_DlgGeneralProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Writes the page's values back to the control or to the designer: 1.
int WINAPI RTC_GeneralUpdate(void* parameter);
}
