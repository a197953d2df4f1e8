// The reference device: the printer that documents are laid out for. Line breaks, tab stops and pages are decided in
// its pixels, and the ratios convert them to the screen's.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "base/flags.h"
#include "core/units.h"
#include "include/integers.h"

enum class DeviceFlag : u16 {
    Landscape = 1 << 0,
    FollowsDefault = 1 << 1,  // the entry follows the system's default printer
    NoPrinter = 1 << 2,       // no printer could be reached: layout goes by a stand-in record, and no DC is made
};

// The device index of a window that has no entry in the device table.
constexpr u16 kNoDeviceEntry = 0xFFFF;

// Enough for the longest driver, device and port names that the system allows, each with its zero.
constexpr size_t kDeviceNamesCapacity = 3 * (MAX_PATH + 1);

// A printer's driver, device and port, each ended by a zero, in one array. The last unit is always zero, so every
// name ends inside it.
struct PrinterNames {
    std::array<wchar_t, kDeviceNamesCapacity> Units{};
    u16 DeviceName = 0;  // where each name starts in Units
    u16 DriverName = 0;
    u16 PortName = 0;

    std::wstring_view Name(u16 start) const {
        return start < Units.size() ? std::wstring_view(Units.data() + start) : std::wstring_view();
    }
    std::wstring_view Driver() const { return Name(DriverName); }
    std::wstring_view Device() const { return Name(DeviceName); }
    std::wstring_view Port() const { return Name(PortName); }

    // Holds the three names whole, driver first. False, with the names unchanged, when together they do not fit.
    [[nodiscard]] bool Assign(std::wstring_view driver, std::wstring_view device, std::wstring_view port);

    // The units up to and including the zero of the name that ends last.
    size_t UsedLength() const;
};

// A plain record, copied whole into and out of the device table.
struct DeviceInfo {
    PrinterNames Names;
    i32 RatioX = 0;  // printer pixels per 1000 screen pixels
    i32 RatioY = 0;
    // The ratios before the last selection, with which the document's stored pixel values were made.
    i32 PrevRatioX = 0;
    i32 PrevRatioY = 0;
    u16 ResolutionX = 0;  // printer pixels per inch
    u16 ResolutionY = 0;
    u16 TwelvePointHeight = 0;  // printer pixels; the unit of wider line spacing
    Flags<DeviceFlag> DeviceFlags;
    SIZE PhysicalSize{};  // printer pixels
    POINT PrintingOffset{};
    RECT Printable{};           // printer pixels from the printable corner of the page, which is (0, 0)
    HGLOBAL DevMode = nullptr;  // a private copy, or null

    std::wstring_view Driver() const { return Names.Driver(); }
    std::wstring_view Device() const { return Names.Device(); }
    std::wstring_view Port() const { return Names.Port(); }
    bool IsLandscape() const { return DeviceFlags.Has(DeviceFlag::Landscape); }

    // Sets the ratios from the resolutions and the screen's. A screen without a resolution counts as 96 per inch.
    void ScaleForScreen(HDC screen);

    DeviceScale Scale() const { return {ResolutionX, ResolutionY, RatioX, RatioY}; }
    DeviceScale PreviousScale() const { return {ResolutionX, ResolutionY, PrevRatioX, PrevRatioY}; }
};
