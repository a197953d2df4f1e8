// The host's default printer, as a device to list and measure fonts on.
#pragma once

#include "base/gdi.h"

// Null without a default printer. The information context only measures; the device context draws.
UniqueDC PrinterCreateIC();
UniqueDC PrinterCreateDC();
