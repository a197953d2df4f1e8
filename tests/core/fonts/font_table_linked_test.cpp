/*
 * Checks how fonts are found or added in the document's table, and how each entry is realised as a
 * record with a screen half and a device half. The tests describe a font, pass it to
 * FontTableFindOrAdd and then read the entry, the record or both. The entry holds face, size,
 * style and character set, while the record holds GDI descriptions, metrics and widths. With a
 * printer selected the device half is realised on it; without one it is the screen half scaled up.
 * Expected pixel heights assume a screen of 96 dots per inch.
 */
#include <doctest/doctest.h>

#include "core/fonts/char_width.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_info.h"
#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"
#include "tests/core/fonts/font_fixture.h"
#include "tests/support/printers.h"

namespace {

// A size of 0 leaves the size to be worked out from the height, in the unit of the size mode given
// later.
FontParam Describe(const wchar_t* face, u16 size, LONG height = 0) {
    FontParam param{.Size = size, .Font = {.lfHeight = height, .lfCharSet = DEFAULT_CHARSET}};
    std::ranges::copy(std::wstring_view(face), param.Font.lfFaceName);
    return param;
}

}  // namespace

TEST_CASE_FIXTURE(FontFixture, "A font is found by its name or atom, and added once") {
    const u16 arial = AddFont(L"Arial", 48);
    CHECK(AddFont(L"Arial", 48) == arial);
    const u16 larger = AddFont(L"Arial", 60);
    CHECK(larger != arial);
    CHECK(Doc.Fonts->Count() == 2);

    const FontEntry& entry = *Doc.Fonts->At(arial);
    CHECK(Doc.Fonts->FindByName(L"Arial", 48, {}, DEFAULT_CHARSET) == arial);
    CHECK(Doc.Fonts->FindById(entry.Face, 60, {}, DEFAULT_CHARSET) == larger);
    CHECK(Doc.Fonts->FindById(entry.Face, 48, CharStyle::Bold, DEFAULT_CHARSET) == kFontAbsent);
    // Atom 0 stands for no name, so it matches no entry.
    CHECK(Doc.Fonts->FindById(0, 48, {}, DEFAULT_CHARSET) == kFontAbsent);

    // A name that no atom holds is looked up without adding one.
    CHECK(Doc.Fonts->FindByName(L"No Such Face 7f3a", 48, {}, DEFAULT_CHARSET) == kFontAbsent);
    // FindAtomW returns 0 for a name the atom table does not hold, which shows that the search did
    // not add it.
    CHECK(FindAtomW(L"No Such Face 7f3a") == 0);
}

TEST_CASE_FIXTURE(FontFixture, "Entries compare by face, size, variant and character set") {
    const u16 arial = AddFont(L"Arial", 48);
    const u16 larger = AddFont(L"Arial", 60);
    const u16 times = AddFont(L"Times New Roman", 48);
    FontParam ansi = Describe(L"Arial", 48, 48);
    ansi.Font.lfCharSet = ANSI_CHARSET;
    const u16 arialAnsi = FontTableFindOrAdd(engine, &ansi, {}, FontSizeMode::QuarterPoints);
    View.CurFont = arial;
    // With no description, the current font supplies face and size, so CurFont must be set first.
    // Asking again has to find the same entry and not add a second.
    const u16 bold = FontTableFindOrAdd(engine, nullptr, CharStyle::Bold, FontSizeMode::ScreenPixels);
    REQUIRE(bold < kFontAbsent);
    CHECK(FontTableFindOrAdd(engine, nullptr, CharStyle::Bold, FontSizeMode::ScreenPixels) == bold);

    using D = FontDifference;
    const struct {
        u16 A, B;
        Flags<FontDifference> Expected;
    } cases[] = {
        {arial, arial, {}},
        {arial, larger, D::Size},
        {arial, times, D::Face},
        {arial, bold, D::Variant},
        {arial, arialAnsi, {D::Face, D::Variant}},  // another character set
        {times, bold, {D::Face, D::Variant}},
        {arial, 99, {D::Face, D::Size, D::Variant}},
    };
    for (const auto& [a, b, expected] : cases) {
        CAPTURE(a);
        CAPTURE(b);
        CHECK(Doc.Fonts->Compare(a, b).Bits() == expected.Bits());
    }
}

TEST_CASE_FIXTURE(FontFixture, "A size of 0 is taken from the height in the size mode's unit") {
    UseReferencePrinter(kPrinter600);
    // Size is in quarter points: 16 pixels at 96 dpi are 16 * 72 / 96 = 12 points, and 100 pixels
    // at 600 dpi are 100 * 72 / 600 = 12, so both give 48. A height already in quarter points just
    // loses its sign.
    const struct {
        LONG Height;
        FontSizeMode Mode;
        u16 Expected;
    } cases[] = {
        {-16, FontSizeMode::ScreenPixels, 48},   // 12 points at 96 dpi
        {-100, FontSizeMode::DevicePixels, 48},  // 12 points at 600 dpi
        {-44, FontSizeMode::QuarterPoints, 44},
    };
    for (const auto& [height, mode, expected] : cases) {
        CAPTURE(height);
        const FontParam param = Describe(L"Arial", 0, height);
        const u16 index = FontTableFindOrAdd(engine, &param, {}, mode);
        REQUIRE(index < kFontAbsent);
        CHECK(Doc.Fonts->At(index)->Size == expected);
    }
}

// The height of -100 gives 48 here as it does on the 600 dpi printer, so layout without a printer
// uses the same resolution.
TEST_CASE_FIXTURE(FontFixture, "Device pixels without a printer are those of the record") {
    const FontParam param = Describe(L"Arial", 0, -100);
    const u16 index = FontTableFindOrAdd(engine, &param, {}, FontSizeMode::DevicePixels);
    REQUIRE(index < kFontAbsent);
    CHECK(Doc.Fonts->At(index)->Size == 48);
}

TEST_CASE_FIXTURE(FontFixture, "On a printer the device half is realised there at its character height") {
    UseReferencePrinter(kPrinter600);
    const u16 font = AddFont(L"Arial", 48);
    const FontRec record = Record(font);
    const TEXTMETRICW& device = record.Device().Metrics;
    // A negative lfHeight asks GDI for a character height, which is the cell height without the
    // internal leading. The description in the record must agree with the metrics that were really
    // obtained.
    CHECK(record.Device().Font.lfHeight == -(device.tmHeight - device.tmInternalLeading));
    CHECK(record.Screen().Font.lfHeight == -16);
    CHECK(std::wstring_view(record.Screen().Font.lfFaceName) == L"Arial");
    // Roughly six device pixels to a screen pixel.
    CHECK(device.tmAscent > 5 * record.Screen().Metrics.tmAscent);
    // The record's width tables are indexed by character code and have to match a fresh GDI
    // measurement on both sides.
    CHECK(Measured(font, L"W") == PixelPair{record.Screen().Widths[L'W'], record.Device().Widths[L'W']});
}

TEST_CASE_FIXTURE(FontFixture, "Without a printer the device half is the screen's at the record's scale") {
    // As a window's font hands it over: no size, a height in screen pixels.
    const FontParam fromWindow = Describe(L"Arial", 0, -16);
    const u16 font = FontTableFindOrAdd(engine, &fromWindow, {}, FontSizeMode::ScreenPixels);
    REQUIRE(font < kFontAbsent);
    const FontRec record = Record(font);
    const DeviceScale scale = engine.Device().Scale();
    REQUIRE(scale.FactorX == 6250);
    const FontHalf& screen = record.Screen();
    const FontHalf& device = record.Device();
    CHECK(screen.Font.lfHeight == -16);
    CHECK(screen.Metrics.tmHeight > 0);
    // Height, ascent, descent and widths are each scaled from the screen's value on their own. The
    // device half thus follows the screen font and is not measured separately.
    CHECK(device.Font.lfHeight == ScaleByFactorY(scale, -16));
    CHECK(device.Metrics.tmAscent == ScaleByFactorY(scale, screen.Metrics.tmAscent));
    CHECK(device.Metrics.tmDescent == ScaleByFactorY(scale, screen.Metrics.tmDescent));
    for (const wchar_t character : {L' ', L'i', L'W', L'\xE9'})
        CHECK(device.Widths[character] == ScaleByFactorX(scale, screen.Widths[character]));
}

TEST_CASE_FIXTURE(FontFixture, "Widths of the first 256 characters come from the record, the others from GDI") {
    for (const wchar_t* printer : {kPrinter600, kNoPrinter}) {
        CAPTURE(printer == kNoPrinter);
        UseReferencePrinter(printer);
        // Each pass uses another face, so it gets an entry of its own and not the one made for the
        // previous device.
        const u16 font = AddFont(printer ? L"Times New Roman" : L"Arial", 40);
        const FontRec record = Record(font);
        CharWidths widths(engine, record);
        // Code 255 is the last one the record's table covers; the two after it lie beyond and have
        // to be measured through GDI. Both ways must give the same width as Measured.
        for (const wchar_t character : {L'a', L'\xFF', L'\x0416', L'\x20AC'}) {
            CAPTURE(int{character});
            const PixelPair expected = Measured(font, std::wstring(1, character));
            CHECK(PixelPair{widths.Width(FontSide::Screen, character), widths.Width(FontSide::Device, character)} ==
                  expected);
        }
    }
}

TEST_CASE_FIXTURE(FontFixture, "A style variant takes the current font's face and size with its own style") {
    UseReferencePrinter(kPrinter600);
    View.CurFont = AddFont(L"Arial", 48);
    const u16 variant = FontTableFindOrAdd(engine, nullptr, {CharStyle::Bold, CharStyle::Italic}, {});
    REQUIRE(variant < kFontAbsent);
    const FontEntry& entry = *Doc.Fonts->At(variant);
    CHECK(entry.Size == 48);
    // The entry carries a character set value kept for variants, though its face and size are
    // those of the current font.
    CHECK(entry.CharSet == kVariantCharSet);
    const FontRec base = Record(View.CurFont);
    const FontRec record = Record(variant);
    for (const FontSide side : {FontSide::Screen, FontSide::Device}) {
        CHECK(record.Half(side).Font.lfWeight == FW_BOLD);
        CHECK(record.Half(side).Font.lfItalic);
        // The height must equal the base font's on both sides, so that switching to bold or italic
        // does not change the size of the text.
        CHECK(record.Half(side).Font.lfHeight == base.Half(side).Font.lfHeight);
        CHECK(record.Half(side).IsDone());
    }
}

TEST_CASE_FIXTURE(FontFixture, "The screen's Courier at 16 pixels keeps the proportions of stored layouts") {
    const u16 font = AddFont(L"Courier New", 48);
    const FontRec record = Record(font);
    // The metrics below hold for this height alone: 48 quarter points are 16 pixels at 96 dpi.
    // Ascent and descent then make a cell of 14 + 5 = 19 pixels.
    REQUIRE(record.Screen().Font.lfHeight == -16);
    CHECK(record.Screen().Metrics.tmAscent == 14);
    CHECK(record.Screen().Metrics.tmDescent == 5);
}

TEST_CASE_FIXTURE(FontFixture, "A font's description is told with the current colour, any index reading the table") {
    REQUIRE(Doc.Colors.Append(RGB(1, 2, 3)));
    REQUIRE(Doc.Colors.Append(RGB(4, 5, 6)));
    const u16 font = AddFont(L"Arial", 48);
    View.CurFont = font;
    // Index 1 is the second colour added. Index 255 has no entry in a table of two, and the first
    // colour is told instead of a failure.
    for (const auto& [colour, expected] : {std::pair<u8, COLORREF>{1, RGB(4, 5, 6)}, {255, RGB(1, 2, 3)}}) {
        View.CurColor = colour;
        const std::optional<FontParam> info = FontGetInfo(engine, kCurrentIndex);
        REQUIRE(info);
        CHECK(info->Size == 48);
        CHECK(info->Color == expected);
        CHECK(std::wstring_view(info->Font.lfFaceName) == L"Arial");
    }
    const std::optional<FontParam> screen = FontGetInfoScreen(engine, font);
    REQUIRE(screen);
    CHECK(screen->Font.lfHeight == -16);

    CHECK_FALSE(FontGetInfo(engine, 7));
    // Once the view is locked, even an index that was readable just before is refused.
    View.StateFlags.Set(StateFlag::Locked);
    CHECK_FALSE(FontGetInfo(engine, font));
}

TEST_CASE_FIXTURE(FontFixture, "A screen description is explicit only when screen fonts are asked for in pixels") {
    const FontParam param = Describe(L"Arial", 0, -20);
    // This entry is made before the flag is set, so it does not become explicit when the flag
    // comes on afterwards.
    const u16 plain = FontTableFindOrAdd(engine, &param, {}, FontSizeMode::ScreenPixels);
    View.DisplayFlags.Set(DisplayFlag::ScreenFonts);
    CHECK_FALSE(FontGetRecordFlag(engine, plain));
    // Another face is needed here: Arial at the same height would find the entry made above and
    // return it.
    const FontParam other = Describe(L"Times New Roman", 0, -20);
    const u16 screenFont = FontTableFindOrAdd(engine, &other, {}, FontSizeMode::ScreenPixels);
    CHECK(FontGetRecordFlag(engine, screenFont));
    CHECK(Record(screenFont).Screen().Font.lfHeight == -20);
    CHECK_FALSE(FontGetRecordFlag(engine, 9));
    View.DisplayFlags.Clear(DisplayFlag::ScreenFonts);
    // The record alone does not decide the answer. With the display flag off, even the explicit
    // entry reports false.
    CHECK_FALSE(FontGetRecordFlag(engine, screenFont));
}

TEST_CASE_FIXTURE(FontFixture, "Fonts are made for either half, and realised again for another device") {
    const u16 font = AddFont(L"Arial", 48);
    CHECK(FontTableCreateFont(engine, font, FontSide::Screen));
    CHECK_FALSE(FontTableCreateFont(engine, 5, FontSide::Device));
    // The height is copied before the device changes, since the refresh realises the same entry
    // again under the same index.
    const LONG before = Record(font).Device().Font.lfHeight;
    UseReferencePrinter(kPrinter300);
    // Selecting a printer is followed by this call, which brings the device halves of the records
    // into line with it.
    CHECK(FontTableRefreshAll(engine));
    const FontRec record = Record(font);
    CHECK(record.Device().Font.lfHeight != before);
    CHECK(record.Device().Font.lfHeight ==
          -(record.Device().Metrics.tmHeight - record.Device().Metrics.tmInternalLeading));
}

TEST_CASE("The enumeration callback keeps the device bit and stops") {
    u32 type = 0;
    // A callback that returns 0 ends the GDI enumeration, so the first face reported decides. The
    // result goes out through the LPARAM, where the raster bit is dropped. Both structure pointers
    // may be null because the callback uses just the type.
    CHECK(EnumFuncFontsFamExX(nullptr, nullptr, DEVICE_FONTTYPE | RASTER_FONTTYPE, reinterpret_cast<LPARAM>(&type)) ==
          0);
    CHECK(type == DEVICE_FONTTYPE);
    const WindowDC screen = ClientDC(nullptr);
    CHECK_FALSE(FontIsDeviceFace(screen.Get(), L"Arial"));
}
