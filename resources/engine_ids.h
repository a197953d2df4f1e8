// The ids of the engine window's own resources.
#pragma once

#define IDR_TEXT_CURSOR 10  // over the text of a window that is not in input mode
