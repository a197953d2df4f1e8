/*
 * Packs a printer's three names into one fixed array, finds how much of it is in use, and derives
 * the ratios between printer and screen pixels from the two resolutions.
 */
#include "core/device/device_info.h"

#include <algorithm>

bool PrinterNames::Assign(std::wstring_view driver, std::wstring_view device, std::wstring_view port) {
    // The 3 stands for the zeros, one behind each name: lengths 8, 5 and 4 need 20 units.
    const size_t needed = driver.size() + device.size() + port.size() + 3;
    // The last unit stays zero, so a name read later always ends inside the array.
    if (needed >= Units.size()) return false;
    // This supplies the closing zeros, as `place` copies only the characters and steps over one
    // unit. The arguments must therefore not point into this array.
    Units.fill(L'\0');
    auto next = Units.begin();
    const auto place = [&](std::wstring_view name) {
        const auto start = static_cast<u16>(next - Units.begin());
        next = std::ranges::copy(name, next).out + 1;
        return start;
    };
    // The calls run in storage order, each starting where the last one ended: lengths 8 and 5 put
    // the names at 0, 9 and 15.
    DriverName = place(driver);
    DeviceName = place(device);
    PortName = place(port);
    return true;
}

size_t PrinterNames::UsedLength() const {
    // A start outside the array counts as 0. A record without names still uses one unit, its zero.
    const auto end = [this](u16 start) { return start < Units.size() ? start + Name(start).size() + 1 : 0; };
    return std::max({end(DriverName), end(DeviceName), end(PortName)});
}

namespace {

constexpr int kUsualScreenResolution = 96;

i32 RatioTo(int resolution, int screenResolution) {
    // A 600 dpi printer on a 96 dpi screen gives 6250 printer pixels per 1000 screen pixels.
    return resolution * kFactorOne / (screenResolution > 0 ? screenResolution : kUsualScreenResolution);
}

}  // namespace

void DeviceInfo::ScaleForScreen(HDC screen) {
    RatioX = RatioTo(ResolutionX, GetDeviceCaps(screen, LOGPIXELSX));
    RatioY = RatioTo(ResolutionY, GetDeviceCaps(screen, LOGPIXELSY));
}
