// The mouse pointers that the control's Pointer property names besides the system's own.
#pragma once

#define IDR_HYPERLINK_CURSOR 16  // a pointing hand
