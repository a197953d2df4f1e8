/*
 * Sets up a document with a font table and a device entry, and offers helpers that add fonts and
 * lines and measure text independently. The constructor creates the tables, takes a device entry
 * and then selects a device, in that order, because the selection works on View.DeviceIndex.
 * Measured makes its own GDI fonts from a record's descriptions, so tests can hold the engine's
 * stored widths against it. The destructor gives the device entry back.
 */
#include "tests/core/fonts/font_fixture.h"

#include <doctest/doctest.h>

#include <algorithm>

#include "base/gdi.h"
#include "core/device/device_table.h"
#include "core/device/printer_select.h"
#include "core/document/record_ref.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"
#include "tests/support/printers.h"

namespace {

constexpr u16 kTextWidth = 4000;  // device pixels

}  // namespace

FontFixture::FontFixture() {
    Doc.Fonts = FontTableCreate();
    REQUIRE(Doc.Fonts);
    // The table stays from the first case on, as it would stay from the library's load.
    REQUIRE(DeviceTableCreate());
    const auto entry = DeviceTableAcquire(GetModuleHandleW(nullptr));
    REQUIRE(entry);
    View.DeviceIndex = entry->first;
    View.TextWidthPx = kTextWidth;
    View.DefaultTabPx = 100;
    const WindowDC screen = ClientDC(nullptr);
    // The height of 12 points on this screen: at 96 dots per inch, 96 * 12 / 72 = 16 pixels.
    View.BaseLineHeight = static_cast<u16>(GetDeviceCaps(screen.Get(), LOGPIXELSY) * 12 / kPointsPerInch);
    UseReferencePrinter(kNoPrinter);
}

FontFixture::~FontFixture() {
    DeviceTableRelease(View.DeviceIndex);
}

void FontFixture::UseReferencePrinter(const wchar_t* device) {
    UsePrinter(device);
    const PrinterSelection selected = PrinterSelectDefault(engine);
    // The comparison is between pointers, so pass kNoPrinter itself to go without a printer.
    REQUIRE(selected.Ok == (device != kNoPrinter));
    REQUIRE((DeviceGetIC(View.DeviceIndex) != nullptr) == selected.Ok);
}

u16 FontFixture::AddFont(const wchar_t* face, u16 size) {
    FontParam param{.Size = size, .Font = {.lfCharSet = DEFAULT_CHARSET}};
    // The view leaves out the terminating null; the zeroed rest of lfFaceName supplies it. A face
    // name may thus have at most 31 characters.
    std::ranges::copy(std::wstring_view(face), param.Font.lfFaceName);
    // The height repeats the size in quarter points, the unit named by the size mode below: 48 is
    // 12 points.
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
            // GDI includes the overhang in each extent. As every character is measured alone, it
            // has to come off each time and not once for the whole text.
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
    // Returns a copy, which stays usable after the locked view has ended.
    return *record;
}
