#include "host/control/layout.h"

// Not built yet: every request is refused.

void RtcLayout(RtcControl& /*control*/) {}

void RtcShowToolWindow(RtcControl& /*control*/, ToolWindow /*which*/, bool /*show*/) {}

bool RtcHasToolWindow(const RtcControl& /*control*/, ToolWindow /*which*/) {
    return false;
}

void RtcRedraw(HWND /*control*/, bool /*erase*/) {}
