// A click into a control that the report designer shows: the designer hears of it, reads what lies at the caret from
// the click record under "RTC_CLICK" of the control's parent, and shows it in its status line.
#pragma once

struct RtcControl;

void RtcDesignerClick(RtcControl& control);
