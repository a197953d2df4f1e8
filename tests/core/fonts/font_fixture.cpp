#include "tests/core/fonts/font_fixture.h"

#include <doctest/doctest.h>

#include <algorithm>

#include "base/gdi.h"
#include "core/device/device_table.h"
#include "core/document/record_ref.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"
#include "include/host_shared.h"
#include "tests/support/printers.h"

namespace {

constexpr u16 kTextWidth = 4000;  // device pixels

// The record that selecting the default printer makes: names, resolutions and ratios to the screen.
DeviceInfo PrinterRecord() {
    wchar_t names[kHostPrinterNamesLength]{};
    const wchar_t* driver = nullptr;
    const wchar_t* device = nullptr;
    const wchar_t* port = nullptr;
    if (!HostShrGetDefaultPrinter(&driver, &device, &port, names)) return FallbackDeviceInfo();
    DeviceInfo info{};
    std::wstring all = std::wstring(driver) + L'\0' + device + L'\0' + port;
    std::ranges::copy(all, info.Names.begin());
    info.DriverName = 0;
    info.DeviceName = static_cast<u16>(wcslen(driver) + 1);
    info.PortName = static_cast<u16>(info.DeviceName + wcslen(device) + 1);
    const UniqueDC printer(CreateICW(driver, device, port, nullptr));
    const WindowDC screen = ClientDC(nullptr);
    REQUIRE(printer);
    info.ResolutionX = static_cast<u16>(GetDeviceCaps(printer.Get(), LOGPIXELSX));
    info.ResolutionY = static_cast<u16>(GetDeviceCaps(printer.Get(), LOGPIXELSY));
    info.RatioX = info.PrevRatioX = info.ResolutionX * 1000 / GetDeviceCaps(screen.Get(), LOGPIXELSX);
    info.RatioY = info.PrevRatioY = info.ResolutionY * 1000 / GetDeviceCaps(screen.Get(), LOGPIXELSY);
    info.TwelvePointHeight = static_cast<u16>(info.ResolutionY * 12 / kPointsPerInch);
    return info;
}

}  // namespace

FontFixture::FontFixture() {
    Doc.Fonts = FontTableCreate();
    REQUIRE(Doc.Fonts);
    View.TextWidthPx = kTextWidth;
    View.DefaultTabPx = 100;
    const WindowDC screen = ClientDC(nullptr);
    View.BaseLineHeight = static_cast<u16>(GetDeviceCaps(screen.Get(), LOGPIXELSY) * 12 / kPointsPerInch);
    UseReferencePrinter(kNoPrinter);
}

FontFixture::~FontFixture() {
    if (device_) DeviceTableRelease(*device_);
    if (ownTable_) DeviceTableDestroy();
}

void FontFixture::UseReferencePrinter(const wchar_t* device) {
    UsePrinter(device);
    if (device_) DeviceTableRelease(*device_);
    device_.reset();
    View.DeviceIndex = kNoDeviceEntry;
    engine.DeviceChanged();
    if (!device) return;
    const HINSTANCE key = GetModuleHandleW(nullptr);
    auto acquired = DeviceTableAcquire(key);
    if (!acquired) {
        REQUIRE(DeviceTableCreate());
        ownTable_ = true;
        acquired = DeviceTableAcquire(key);
    }
    REQUIRE(acquired);
    device_ = acquired->first;
    DeviceSetInfo(*device_, PrinterRecord());
    View.DeviceIndex = *device_;
    engine.DeviceChanged();
    REQUIRE(DeviceGetIC(*device_));
}

u16 FontFixture::AddFont(const wchar_t* face, u16 size) {
    FontParam param{.Size = size, .Font = {.lfCharSet = DEFAULT_CHARSET}};
    std::ranges::copy(std::wstring_view(face), param.Font.lfFaceName);
    param.Font.lfHeight = size;
    const u16 index = FontTableFindOrAdd(engine, &param, {}, FontSizeMode::QuarterPoints);
    REQUIRE(index < kFontAbsent);
    return index;
}

LineAddr FontFixture::AddParagraph(const std::wstring& text, std::vector<RunSpec> runs) {
    if (runs.empty()) runs.push_back({.Length = static_cast<u16>(text.size())});
    const LineAddr added = AddLine(text, runs);
    LineAt(engine, added)->Set(LineFlag::ParagraphEnd);
    return added;
}

PixelPair FontFixture::Measured(u16 font, std::wstring_view text) {
    const FontRec record = Record(font);
    const auto widths = [&](HDC dc, const FontHalf& half) {
        const UniqueFont made(CreateFontIndirectW(&half.Font));
        const GdiSelection selection = SelectInto(dc, made.Get());
        std::vector<int> each;
        for (const wchar_t character : text) {
            SIZE size{};
            GetTextExtentPoint32W(dc, &character, 1, &size);
            each.push_back(size.cx - half.Metrics.tmOverhang);
        }
        return each;
    };
    const WindowDC screen = ClientDC(nullptr);
    const std::vector<int> onScreen = widths(screen.Get(), record.Screen());
    HDC printer = DeviceGetIC(View.DeviceIndex);
    // Without a printer a device width is the screen's at the record's scale.
    std::vector<int> onDevice = printer ? widths(printer, record.Device()) : onScreen;
    if (!printer)
        for (int& width : onDevice) width = ScaleByFactorX(engine.Device().Scale(), width);
    PixelPair sum;
    for (size_t index = 0; index < text.size(); ++index) sum += {onScreen[index], onDevice[index]};
    return sum;
}

FontRec FontFixture::Record(u16 font) {
    const VMemView<FontRec> record = FontTableLockRecord(engine, font);
    REQUIRE(record);
    return *record;
}
