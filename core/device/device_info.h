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
};

// The device index of a window that has no entry in the device table.
constexpr u16 kNoDeviceEntry = 0xFFFF;

// Enough for the longest driver, device and port names that the system allows, each with its zero.
constexpr size_t kDeviceNamesCapacity = 3 * (MAX_PATH + 1);

// A plain record, copied whole into and out of the device table.
struct DeviceInfo {
    // Driver, device and port, each ended by a zero. The last unit is always zero, so every name ends inside.
    std::array<wchar_t, kDeviceNamesCapacity> Names;
    u16 DeviceName;  // where each name starts in Names
    u16 DriverName;
    u16 PortName;
    i32 RatioX;  // printer pixels per 1000 screen pixels
    i32 RatioY;
    // The ratios before the last selection, with which the document's stored pixel values were made.
    i32 PrevRatioX;
    i32 PrevRatioY;
    u16 ResolutionX;  // printer pixels per inch
    u16 ResolutionY;
    u16 TwelvePointHeight;  // printer pixels; the unit of wider line spacing
    Flags<DeviceFlag> DeviceFlags;
    SIZE PhysicalSize;  // printer pixels
    POINT PrintingOffset;
    RECT Printable;   // the clip box of the printer DC
    HGLOBAL DevMode;  // a private copy, or null

    std::wstring_view Name(u16 start) const {
        return start < Names.size() ? std::wstring_view(Names.data() + start) : std::wstring_view();
    }
    std::wstring_view Driver() const { return Name(DriverName); }
    std::wstring_view Device() const { return Name(DeviceName); }
    std::wstring_view Port() const { return Name(PortName); }

    DeviceScale Scale() const { return {ResolutionX, ResolutionY, RatioX, RatioY}; }
    DeviceScale PreviousScale() const { return {ResolutionX, ResolutionY, PrevRatioX, PrevRatioY}; }
};
