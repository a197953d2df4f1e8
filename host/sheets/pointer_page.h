// The host's Pointer page on the control's sheet: the name of the mouse pointer, as the sheet gives it to the page and
// takes it back.
#pragma once

#include <windows.h>

#include "include/host_shared.h"

struct PropPageData;
struct RtcControl;

// Fills the page's block for the sheet of `data`: the name the page starts from (the report's, the control's or the
// designer's, "ARROW!" when there is none), as the host tidies it, and the page's update.
void RtcPointerPageBegin(const RtcControl& control, PropPageData& data, HostPointerPageBlock& block);

extern "C" {
// Given the page's block: sets the control's pointer, and the report's when it is embedded, or tells the designer: 1.
int WINAPI RTC_PropPtrUpdate(void* parameter);
}
