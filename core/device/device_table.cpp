/*
 * Keeps the process-wide table of printer records and the device contexts opened on them.
 * Acquiring finds a module's entry by its key or claims a free slot, and hands back the index that
 * the other functions take; the last release empties the slot for reuse. Contexts are made on
 * first request from the entry's record and then cached, so whoever stores another printer's
 * record has to delete them first. A job count shared by all entries keeps DeviceReleaseDC from
 * closing a printer DC while something prints.
 */
#include "core/device/device_table.h"

#include <algorithm>
#include <optional>

#include "base/gdi.h"
#include "base/global_memory.h"
#include "base/host_memory.h"
#include "core/device/dev_mode.h"

namespace {

// The entry owns both contexts and the settings block in Info. Assigning over it frees none of
// them, so they have to be released beforehand.
struct DeviceEntry {
    HINSTANCE Key = nullptr;  // the module whose windows share the entry; null: free
    u16 References = 0;
    DeviceInfo Info{};
    HDC PrinterDC = nullptr;
    HDC InfoContext = nullptr;
};

// Released slots are emptied in place and not removed, so the indexes held by other modules stay
// valid.
std::optional<HostVector<DeviceEntry>> table;
int runningJobs = 0;
bool printCancelled = false;

// Null without a table or for an index past its end, which includes kNoDeviceEntry. A free slot is
// still returned, so callers that need a live entry also test Key.
DeviceEntry* EntryAt(u16 index) {
    return table && index < table->size() ? &(*table)[index] : nullptr;
}

enum class DeviceContext : u8 { Printer, Information };

// A record without a device, as a new entry has, names no printer: the system would take the empty names for the
// screen's. The stand-in for no printer names none either, and asking the spooler each time would be slow.
HDC CreateFor(const DeviceInfo& info, DeviceContext kind) {
    if (info.Device().empty() || info.DeviceFlags.Has(DeviceFlag::NoPrinter)) return nullptr;
    // The settings pointer comes from this view's memory, so the view has to live until the create
    // call returns.
    const GlobalView<const BYTE> mode(info.DevMode);
    const DEVMODEW* settings = DevModeIn(mode.Span());
    // The names can be passed as C strings because each is followed by a zero in the array.
    const wchar_t* driver = info.Driver().data();
    const wchar_t* device = info.Device().data();
    const wchar_t* port = info.Port().data();
    return kind == DeviceContext::Information ? CreateICW(driver, device, port, settings)
                                              : CreateDCW(driver, device, port, settings);
}

void DeleteAndClear(HDC& dc) {
    // The handle is cleared as it is deleted, so a second call does nothing and the next request
    // makes a new context.
    if (dc) ::DeleteDC(std::exchange(dc, nullptr));
}

}  // namespace

bool DeviceTableCreate() {
    if (!table) table.emplace();
    return true;
}

void DeviceTableDestroy() {
    if (!table) return;
    // Reference counts are ignored here: whatever an entry still holds goes with the table.
    for (DeviceEntry& entry : *table) {
        DeleteAndClear(entry.PrinterDC);
        DeleteAndClear(entry.InfoContext);
        if (entry.Info.DevMode) GlobalFree(entry.Info.DevMode);
    }
    table.reset();
}

std::optional<std::pair<u16, Acquired>> DeviceTableAcquire(HINSTANCE key) {
    // A null key marks a free slot, so searching for one would match an unused entry.
    if (!table || !key) return std::nullopt;
    const auto owned = std::ranges::find(*table, key, &DeviceEntry::Key);
    if (owned != table->end()) {
        ++owned->References;
        return std::pair(static_cast<u16>(owned - table->begin()), Acquired::Existing);
    }
    auto free = std::ranges::find(*table, nullptr, &DeviceEntry::Key);
    if (free == table->end()) {
        // The size limit keeps 0xFFFF, which means no entry, from ever being given out as an
        // index.
        if (table->size() >= kNoDeviceEntry || !table->Append(DeviceEntry{})) return std::nullopt;
        // The append made the earlier end iterator stale, so the new slot is looked up again.
        free = table->end() - 1;
    }
    *free = DeviceEntry{.Key = key, .References = 1};
    return std::pair(static_cast<u16>(free - table->begin()), Acquired::New);
}

bool DeviceTableRelease(u16 index) {
    DeviceEntry* entry = EntryAt(index);
    // Without the test for zero, releasing a free slot would wrap the 16-bit count to 65535.
    if (!entry || entry->References == 0) return false;
    if (--entry->References > 0) return false;
    // The contexts and the settings go before the reset below, which would lose their handles.
    DeviceDeleteDCs(index);
    if (entry->Info.DevMode) GlobalFree(entry->Info.DevMode);
    *entry = DeviceEntry{};
    return true;
}

bool DeviceHasEntry(u16 index) {
    const DeviceEntry* entry = EntryAt(index);
    return entry && entry->Key;
}

DeviceInfo DeviceGetInfo(u16 index) {
    const DeviceEntry* entry = EntryAt(index);
    // The copy carries the entry's own settings handle, not a duplicate of the block. A new entry
    // gives its zeroed record, not the fallback.
    return entry && entry->Key ? entry->Info : FallbackDeviceInfo();
}

void DeviceSetInfo(u16 index, const DeviceInfo& info) {
    // The old settings block and the cached contexts are not touched; the caller deals with both,
    // as SelectNamed does.
    if (DeviceEntry* entry = EntryAt(index)) entry->Info = info;
}

HDC DeviceGetDC(u16 index) {
    DeviceEntry* entry = EntryAt(index);
    if (!entry || !entry->Key) return nullptr;
    // A failed creation leaves the handle null, so the next call tries again.
    if (!entry->PrinterDC) entry->PrinterDC = CreateFor(entry->Info, DeviceContext::Printer);
    return entry->PrinterDC;
}

HDC DeviceGetIC(u16 index) {
    DeviceEntry* entry = EntryAt(index);
    if (!entry || !entry->Key) return nullptr;
    if (!entry->InfoContext) entry->InfoContext = CreateFor(entry->Info, DeviceContext::Information);
    return entry->InfoContext;
}

void DeviceReleaseDC(u16 index) {
    DeviceEntry* entry = EntryAt(index);
    if (entry && runningJobs <= 0) DeleteAndClear(entry->PrinterDC);
}

// Running jobs are not considered here, so SelectNamed asks DeviceDCHeldForPrinting first.
void DeviceDeleteDCs(u16 index) {
    if (DeviceEntry* entry = EntryAt(index)) {
        DeleteAndClear(entry->PrinterDC);
        DeleteAndClear(entry->InfoContext);
    }
}

int& RunningPrintJobs() {
    return runningJobs;
}

bool& PrintCancelled() {
    return printCancelled;
}

bool DeviceDCHeldForPrinting(u16 index) {
    const DeviceEntry* entry = EntryAt(index);
    // The count does not tell which entry is printing, so a job on another printer holds this DC
    // too.
    return entry && entry->PrinterDC && runningJobs > 0;
}

DeviceInfo FallbackDeviceInfo() {
    constexpr u16 kResolution = 600;
    DeviceInfo info{};
    static_cast<void>(info.Names.Assign(L"winspool", L"(no printer set)", L"NUL:"));
    info.ResolutionX = info.ResolutionY = kResolution;
    info.ScaleForScreen(ClientDC(nullptr).Get());
    // Equal ratios mean that nothing needs rescaling; Unreachable replaces the previous ones with
    // those of the printer it gives up.
    info.PrevRatioX = info.RatioX;
    info.PrevRatioY = info.RatioY;
    info.TwelvePointHeight = kResolution * 12 / kPointsPerInch;
    info.DeviceFlags = {DeviceFlag::FollowsDefault, DeviceFlag::NoPrinter};
    info.PhysicalSize = {5100, 6600};
    info.PrintingOffset = {150, 100};
    // Together with the offset this centres the area: 150 pixels remain at the left and right, 100
    // at the top and bottom.
    info.Printable = {0, 0, 4800, 6400};
    return info;
}
