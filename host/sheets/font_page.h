// The host's Font page in the control's sheets: the character format of the selection or the caret, with a
// background colour: the control's own in the selected-text sheet, the input fields' in the two field sheets.
#pragma once

#include <windows.h>

#include "host/sheets/page_data.h"
#include "include/host_shared.h"

// Fills the page's block from the engine and the control. The block points to `font`, which holds the size in whole
// points in its height, so both must outlive the sheet. The font lies apart from the engine's packed format, where
// it would not be aligned for the page.
void RtcFontPageBuild(PropPageData& data, HostFontPageBlock& block, LOGFONTW& font);

// Given the block: the colours and the font go back to the control and the engine; answers 1.
extern "C" int WINAPI RTC_UtilPropFontUpdate(void* block);
