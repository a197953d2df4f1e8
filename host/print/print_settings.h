// The control's own print settings put back to their defaults, with the host's default printer.
#pragma once

struct RtcControl;

// One copy, collated, every page, no paper or orientation of its own, the cancel dialog shown, and the default
// printer's device and port when the host knows one. The document name, the margins and both prompts stay.
void RtcResetPrintSpec(RtcControl& control);

// Replaces one of the settings' strings with a copy in the control's memory context; null clears it. False when memory
// was refused, which leaves it null.
bool RtcPrintSpecSetString(RtcControl& control, wchar_t*& field, const wchar_t* text);
