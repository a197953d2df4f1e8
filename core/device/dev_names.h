// DEVNAMES blocks: a printer's driver, device and port names as the print dialogs hand them over. Each offset counts
// characters from the start of the block, whose first four characters are the three offsets and the default flag.
#pragma once

#include <windows.h>

#include <optional>

#include "base/global_memory.h"
#include "core/device/device_info.h"

struct Engine;

// The names in a block from outside. Nothing unless every offset points past the header and into the block, every
// name ends inside it, and the names fit a record.
std::optional<PrinterNames> PrinterNamesFromDevNames(HGLOBAL block);

// A new block holding the names whole; null when memory is refused.
UniqueGlobal DevNamesFromPrinterNames(const PrinterNames& names, bool isDefault);

// The printer of the view's entry, in new blocks that the caller owns. The mode is null when the entry keeps none;
// both are null when memory is refused.
struct PrinterBlocks {
    UniqueGlobal Names;
    UniqueGlobal Mode;
};
PrinterBlocks DeviceGetDevNames(Engine& engine);
