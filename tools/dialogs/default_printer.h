// The host's default printer, as a device to list and measure fonts on.
#pragma once

#include "base/gdi.h"

// Null without a default printer.
UniqueDC PrinterCreateIC();
