// The printers of the process. Every engine window made by one module shares one entry, counted by references, and
// lays its documents out on that entry's record. The entry keeps the printer DC and the information context.
#pragma once

#include <windows.h>

#include <optional>

#include "core/device/device_info.h"
#include "include/integers.h"

// The table exists from the library's load to its unload. Without memory for it there is none, and no window gets
// an entry. Creating it again keeps the one there is.
[[nodiscard]] bool DeviceTableCreate();
void DeviceTableDestroy();

enum class Acquired : u8 { Existing, New };

// The entry of the module `key`, counted once more; a new one has a zeroed record. Nothing when memory is refused.
[[nodiscard]] std::optional<std::pair<u16, Acquired>> DeviceTableAcquire(HINSTANCE key);

// True when the last reference went and the entry is free again.
bool DeviceTableRelease(u16 index);

bool DeviceHasEntry(u16 index);

// A copy of the entry's record. An index without an entry reads as the record of no printer at all.
DeviceInfo DeviceGetInfo(u16 index);
void DeviceSetInfo(u16 index, const DeviceInfo& info);

// The entry's printer DC or information context, made when missing; null when the printer cannot be reached.
HDC DeviceGetDC(u16 index);
HDC DeviceGetIC(u16 index);
// Deletes the printer DC, unless a print job is running.
void DeviceReleaseDC(u16 index);
void DeviceDeleteDCs(u16 index);

// The number of print jobs running in the process, and whether the user has cancelled them. The first job to start
// and the last to finish clear the flag.
int& RunningPrintJobs();
bool& PrintCancelled();

// The entry's printer DC is kept because a job is running, which may be printing on it.
bool DeviceDCHeldForPrinting(u16 index);

// What layout goes by when no printer can be reached: 600 dpi on a letter-size page, scaled for this screen.
DeviceInfo FallbackDeviceInfo();
