#include "core/device/printer_select.h"

#include <optional>

#include "base/gdi.h"
#include "base/global_memory.h"
#include "core/device/dev_mode.h"
#include "core/device/dev_names.h"
#include "core/device/device_table.h"
#include "core/device/page_geometry.h"
#include "core/device/page_values.h"
#include "core/engine/engine.h"
#include "include/host_shared.h"

namespace {

// Where a default device may be configured for a system that has no default printer, such as a network printer: the
// process's environment, so that each host process may have its own.
constexpr wchar_t kConfigDefaultDevice[] = L"WORDLOOM_DEFAULT_DEVICE";
constexpr wchar_t kConfiguredDriver[] = L"winspool";
constexpr wchar_t kConfiguredPort[] = L"Ne00:";

std::optional<PrinterNames> SystemDefaultPrinter() {
    const wchar_t* driver = nullptr;
    const wchar_t* device = nullptr;
    const wchar_t* port = nullptr;
    PrinterNames names;
    if (!HostShrGetDefaultPrinter(&driver, &device, &port) || !names.Assign(driver, device, port)) {
        return std::nullopt;
    }
    return names;
}

std::optional<PrinterNames> ConfiguredDefaultDevice() {
    wchar_t device[kDeviceNamesCapacity]{};
    PrinterNames names;
    const DWORD length = GetEnvironmentVariableW(kConfigDefaultDevice, device, kDeviceNamesCapacity);
    if (length == 0 || length >= kDeviceNamesCapacity || !names.Assign(kConfiguredDriver, device, kConfiguredPort)) {
        return std::nullopt;
    }
    return names;
}

// The record's own copy of the given settings: none for none, nothing for an unsound block or refused memory.
std::optional<UniqueGlobal> CopyOfMode(HGLOBAL given) {
    if (!given) return UniqueGlobal();
    UniqueGlobal copy = DevModeIsSound(given) ? GlobalDuplicate(given) : UniqueGlobal();
    if (!copy) return std::nullopt;
    return copy;
}

bool AsksForLandscape(const PrinterNames& names, HGLOBAL mode) {
    if (mode) return DevModeIsLandscape(mode);
    return DevModeIsLandscape(PrinterGetDevMode(names.Device().data()).Get());
}

// The previous record with the new names, settings and flags; its measurements are still the previous printer's.
DeviceInfo Named(const DeviceInfo& previous, const PrinterNames& names, HGLOBAL mode, SelectAs as) {
    DeviceInfo next = previous;
    next.Names = names;
    next.PrevRatioX = previous.RatioX;
    next.PrevRatioY = previous.RatioY;
    next.DeviceFlags = as == SelectAs::Default ? DeviceFlag::FollowsDefault : Flags<DeviceFlag>();
    next.DeviceFlags.Set(DeviceFlag::Landscape, AsksForLandscape(names, mode));
    next.DevMode = mode;
    return next;
}

DeviceInfo Measured(DeviceInfo next, HDC context, HDC screen) {
    next.ResolutionX = static_cast<u16>(GetDeviceCaps(context, LOGPIXELSX));
    next.ResolutionY = static_cast<u16>(GetDeviceCaps(context, LOGPIXELSY));
    next.TwelvePointHeight = static_cast<u16>(next.ResolutionY * 12 / kPointsPerInch);
    next.ScaleForScreen(screen);
    const DevicePage page = MeasureDevicePage(context);
    next.PhysicalSize = page.Physical;
    next.PrintingOffset = page.PrintingOffset;
    next.Printable = page.Printable;
    return next;
}

// A default printer that cannot be reached is laid out like none; the scale it replaces is kept for the rescaling.
DeviceInfo Unreachable(const DeviceInfo& previous) {
    DeviceInfo next = FallbackDeviceInfo();
    next.PrevRatioX = previous.RatioX;
    next.PrevRatioY = previous.RatioY;
    return next;
}

bool NamesDiffer(const DeviceInfo& previous, const DeviceInfo& next) {
    // A new entry has no names yet, and a change from nothing is no change of page.
    const bool named = !previous.Device().empty() && !previous.Driver().empty();
    return named && (previous.Device() != next.Device() || previous.Driver() != next.Driver());
}

bool SettleRatios(DeviceInfo& next) {
    // A new entry's documents are made at the scale it starts with.
    if (next.PrevRatioX == 0) next.PrevRatioX = next.RatioX;
    if (next.PrevRatioY == 0) next.PrevRatioY = next.RatioY;
    return next.PrevRatioX != next.RatioX || next.PrevRatioY != next.RatioY;
}

// Carries the view's text area over to the new record's page, and answers whether anything of the page changed.
bool ChangePage(EngineView& view, const DeviceInfo& previous, DeviceInfo& next) {
    const bool renamed = NamesDiffer(previous, next);
    const bool refitted = ViewFitTextArea(view, previous, next);
    const bool rescaled = SettleRatios(next);
    return renamed || refitted || rescaled;
}

// Puts the named record into the entry in place of the previous printer's DCs, and asks for its information context.
HDC TryPrinter(u16 index, const DeviceInfo& named) {
    DeviceDeleteDCs(index);
    DeviceSetInfo(index, named);
    return DeviceGetIC(index);
}

PrinterSelection SelectNamed(Engine& engine, const PrinterNames& names, HGLOBAL givenMode, SelectAs as) {
    const u16 index = engine.View.DeviceIndex;
    if (!DeviceHasEntry(index) || DeviceDCHeldForPrinting(index)) return {};
    std::optional<UniqueGlobal> mode = CopyOfMode(givenMode);
    if (!mode) return {};
    const DeviceInfo previous = DeviceGetInfo(index);
    const DeviceInfo named = Named(previous, names, mode->Get(), as);
    const HDC context = TryPrinter(index, named);
    const bool reached = context != nullptr;
    if (!reached && as == SelectAs::Chosen) {
        DeviceSetInfo(index, previous);
        engine.DeviceChanged();
        return {};
    }
    DeviceInfo next = reached ? Measured(named, context, ClientDC(engine.Window).Get()) : Unreachable(previous);
    const bool pageChanged = ChangePage(engine.View, previous, next);
    DeviceSetInfo(index, next);
    engine.DeviceChanged();
    // The entry owns the new settings when it holds them; the old ones go only now that nothing can fail.
    if (next.DevMode) static_cast<void>(mode->Release());
    if (previous.DevMode) GlobalFree(previous.DevMode);
    return {reached, pageChanged};
}

}  // namespace

PrinterSelection PrinterSelect(Engine& engine, HGLOBAL devNames, HGLOBAL devMode, SelectAs as) {
    const std::optional<PrinterNames> names = PrinterNamesFromDevNames(devNames);
    if (!names) return {};
    return SelectNamed(engine, *names, devMode, as);
}

PrinterSelection PrinterSelectDefault(Engine& engine) {
    std::optional<PrinterNames> names = SystemDefaultPrinter();
    if (!names) names = ConfiguredDefaultDevice();
    return SelectNamed(engine, names.value_or(PrinterNames()), nullptr, SelectAs::Default);
}

bool DeviceIsDefaultPrinter(Engine& engine) {
    const u16 index = engine.View.DeviceIndex;
    return DeviceHasEntry(index) && DeviceGetInfo(index).DeviceFlags.Has(DeviceFlag::FollowsDefault);
}
