/*
 * Drives printer selection through a fixture's engine row and checks what it leaves in the device
 * record and in the view. A selection takes either the default printer or a DEVNAMES block with
 * optional DEVMODE settings, and reports whether it succeeded and whether the page changed. Most
 * cases begin with StartOn600, so that later text areas can be compared with one known page. The
 * record keeps the previous printer's ratios beside the new ones, because the view's pixel values
 * stay in the old scale until the page is set up again.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/device/dev_mode.h"
#include "core/device/dev_names.h"
#include "core/device/page_values.h"
#include "core/device/printer_select.h"
#include "tests/core/device/engine_fixture.h"
#include "tests/support/printers.h"

namespace {

// A DEVNAMES block as another program would make it: the three names one after the other.
UniqueGlobal DevNamesOf(std::wstring_view driver, std::wstring_view device, std::wstring_view port) {
    // The header takes units 0 to 3, so the driver starts at 4. Each later offset adds the lengths
    // before it and one terminator per name: "winspool" has 8 characters, which puts the device at
    // 13.
    std::vector<wchar_t> units{4, static_cast<wchar_t>(4 + driver.size() + 1),
                               static_cast<wchar_t>(4 + driver.size() + device.size() + 2), 0};
    for (const std::wstring_view name : {driver, device, port}) {
        units.insert(units.end(), name.begin(), name.end());
        units.push_back(L'\0');
    }
    return GlobalCopyOf<wchar_t>(units);
}

UniqueGlobal DevNamesOf(const wchar_t* device) {
    return DevNamesOf(L"winspool", device, L"C:printed.ps");
}

// The printer's own settings with another orientation and paper.
UniqueGlobal DevModeOf(const wchar_t* device, short orientation, short paper = DMPAPER_LETTER) {
    UniqueGlobal mode = PrinterGetDevMode(device);
    const GlobalView<DEVMODEW> settings(mode.Get());
    REQUIRE(settings);
    // The field bits tell the driver which members count; without them the orientation and paper
    // set below could be ignored.
    settings->dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
    settings->dmOrientation = orientation;
    settings->dmPaperSize = paper;
    return mode;
}

PrinterSelection Choose(Engine& engine, const wchar_t* device, HGLOBAL mode = nullptr) {
    // The names block is a temporary that lives until PrinterSelect returns, so the selection
    // cannot go on using it afterwards. The caller keeps ownership of the mode.
    return PrinterSelect(engine, DevNamesOf(device).Get(), mode, SelectAs::Chosen);
}

// Width and height in document units, then the same text area in device pixels. The two pairs are
// compared together, so a change to one alone is noticed.
struct Page {
    u16 Width, Height, WidthPx, HeightPx;
    bool operator==(const Page&) const = default;
};

Page TextAreaOf(const EngineView& view) {
    return {view.TextWidth, view.TextHeight, view.TextWidthPx, view.TextHeightPx};
}

// A view at unit 1000 with the page values of a new document on the 600 dpi printer.
void StartOn600(EngineFixture& fixture) {
    const PrinterSelection selected = PrinterSelectDefault(fixture.Row());
    REQUIRE(selected.Ok);
    fixture.View().Unit = 1000;
    ViewTakeDevicePage(fixture.View(), fixture.Row().Device());
    // At 600 dpi and 1000 units to the inch, 4800 pixels are 8 inches or 8000 units, and 6300
    // pixels are 10.5 inches or 10500 units.
    REQUIRE(TextAreaOf(fixture.View()) == Page{8000, 10500, 4800, 6300});
}

}  // namespace

TEST_CASE("without a printer the default selection fails and layout goes by 600 dpi on letter paper") {
    UsePrinter(kNoPrinter);
    EngineFixture fixture;
    const PrinterSelection selected = PrinterSelectDefault(fixture.Row());
    // Failure here means that no printer was reached, not that the record is unusable: it now
    // carries a placeholder name and values to lay out by, but no information context.
    CHECK(!selected.Ok);
    CHECK(!selected.PageChanged);
    CHECK(fixture.Record().Device() == L"(no printer set)");
    CHECK(DeviceIsDefaultPrinter(fixture.Row()));
    CHECK(DeviceGetIC(fixture.View().DeviceIndex) == nullptr);

    EngineView& view = fixture.View();
    view.Unit = 1000;
    ViewTakeDevicePage(view, fixture.Row().Device());
    CHECK(view.LeftMarginPx == 150);
    // 150 pixels at 600 dpi are a quarter of an inch, hence 250 units.
    CHECK(view.LeftMargin == 250);
    CHECK(view.TopMargin == 166);
    CHECK(view.TextWidthPx == 4800);
    CHECK(view.TextWidth == 8000);
    CHECK(view.TextHeight == 10666);
}

TEST_CASE("the default printer gives its resolution, ratios, twelve-point height and paper, and so does none") {
    struct Row {
        const wchar_t* Device;
        bool Reached;
        u16 Resolution;
        i32 Ratio;
        u16 TwelvePoints;
        SIZE Paper;
    };
    // Twelve points are a sixth of an inch, so 100 pixels at 600 dpi and 50 at 300. Letter paper
    // is 8.5 x 600 = 5100 pixels wide and 11 x 600 = 6600 high, and half that at 300. The row
    // without a printer expects the same figures as the 600 dpi one.
    constexpr Row kRows[] = {
        {kPrinter600, true, 600, 6250, 100, {5100, 6600}},
        {kPrinter300, true, 300, 3125, 50, {2550, 3300}},
        {kNoPrinter, false, 600, 6250, 100, {5100, 6600}},
    };
    for (const Row& row : kRows) {
        CAPTURE(std::wstring(row.Device ? row.Device : L"none"));
        UsePrinter(row.Device);
        EngineFixture fixture;
        CHECK(PrinterSelectDefault(fixture.Row()).Ok == row.Reached);
        const DeviceInfo record = fixture.Record();
        if (row.Device) CHECK(record.Device() == row.Device);
        CHECK(record.ResolutionX == row.Resolution);
        CHECK(record.ResolutionY == row.Resolution);
        CHECK(record.RatioX == row.Ratio);
        CHECK(record.RatioY == row.Ratio);
        // On a first selection there is no earlier printer to convert from, so the previous ratio
        // equals the current one.
        CHECK(record.PrevRatioX == row.Ratio);
        CHECK(record.TwelvePointHeight == row.TwelvePoints);
        CHECK(record.PhysicalSize.cx == row.Paper.cx);
        CHECK(record.PhysicalSize.cy == row.Paper.cy);
        CHECK(record.DeviceFlags.Has(DeviceFlag::FollowsDefault));
        CHECK(record.DevMode == nullptr);
    }
}

TEST_CASE("the printer handed out as DEVNAMES selects the same printer again, with no change of page") {
    EngineFixture fixture;
    StartOn600(fixture);
    const Page before = TextAreaOf(fixture.View());

    PrinterBlocks blocks = DeviceGetDevNames(fixture.Row());
    REQUIRE(blocks.Names);
    CHECK(blocks.Mode.Get() == nullptr);
    {
        // The view of the block ends with this scope, before the same block is passed to the
        // selection below.
        const GlobalView<const wchar_t> units(blocks.Names.Get());
        const std::span<const wchar_t> block = units.Span();
        REQUIRE(block.size() >= 4);
        // Unit 3 is the header's default flag, and unit 1 the offset of the device name. The flag
        // is set because the entry still follows the default printer.
        CHECK(block[3] == DN_DEFAULTPRN);
        CHECK(std::wstring_view(&block[block[1]]) == kPrinter600);
    }
    const PrinterSelection again =
        PrinterSelect(fixture.Row(), blocks.Names.Get(), blocks.Mode.Get(), SelectAs::Chosen);
    CHECK(again.Ok);
    CHECK(!again.PageChanged);
    CHECK(TextAreaOf(fixture.View()) == before);
    // Selecting the same printer by name turns it into a chosen one, so the entry no longer
    // follows the default although the page is the same.
    CHECK(!DeviceIsDefaultPrinter(fixture.Row()));

    // The chosen printer's own settings go out with it, and come back unchanged.
    const UniqueGlobal landscape = DevModeOf(kPrinter600, DMORIENT_LANDSCAPE);
    REQUIRE(Choose(fixture.Row(), kPrinter600, landscape.Get()).Ok);
    blocks = DeviceGetDevNames(fixture.Row());
    REQUIRE(blocks.Mode);
    // The mode handed out is a block of its own. It is owned by the PrinterBlocks here, so freeing
    // it leaves the record's settings intact.
    CHECK(blocks.Mode.Get() != fixture.Record().DevMode);
    CHECK(DevModeIsLandscape(blocks.Mode.Get()));
    // The default flag is clear this time, since the printer was chosen by name.
    CHECK(GlobalView<const wchar_t>(blocks.Names.Get()).Span()[3] == 0);
    const PrinterSelection kept = PrinterSelect(fixture.Row(), blocks.Names.Get(), blocks.Mode.Get(), SelectAs::Chosen);
    CHECK(kept.Ok);
    CHECK(!kept.PageChanged);
}

TEST_CASE("a printer of another resolution keeps the text area in document units until the page set-up") {
    EngineFixture fixture;
    StartOn600(fixture);
    const PrinterSelection selected = Choose(fixture.Row(), kPrinter300);
    CHECK(selected.Ok);
    CHECK(selected.PageChanged);
    // PageChanged tells the caller that a page set-up is due; the view itself is not touched. The
    // 4800 pixels still count at 600 dpi, for at 300 dpi the same 8 inches would be 2400.
    CHECK(TextAreaOf(fixture.View()) == Page{8000, 10500, 4800, 6300});
    const DeviceInfo record = fixture.Record();
    CHECK(record.ResolutionX == 300);
    CHECK(record.RatioX == 3125);
    // The previous ratios are what the old pixel values have to be converted with, so they must
    // outlive the change of printer.
    CHECK(record.PrevRatioX == 6250);
    CHECK(record.PrevRatioY == 6250);
}

TEST_CASE("turning the paper turns the text area, and other paper grows it in the previous printer's pixels") {
    EngineFixture fixture;
    StartOn600(fixture);

    const UniqueGlobal landscape = DevModeOf(kPrinter600, DMORIENT_LANDSCAPE);
    PrinterSelection selected = Choose(fixture.Row(), kPrinter600, landscape.Get());
    CHECK(selected.Ok);
    CHECK(selected.PageChanged);
    CHECK(fixture.Record().IsLandscape());
    CHECK(fixture.Record().PhysicalSize.cx == 6600);
    // Width and height change places in units and in pixels alike, because the paper turned from
    // 5100 x 6600 to 6600 x 5100.
    CHECK(TextAreaOf(fixture.View()) == Page{10500, 8000, 6300, 4800});

    // Back in portrait, on A4 at 300 dpi: the pixels grow by what the paper gained at 600 dpi.
    const DeviceInfo previous = fixture.Record();
    const UniqueGlobal a4 = DevModeOf(kPrinter300, DMORIENT_PORTRAIT, DMPAPER_A4);
    selected = Choose(fixture.Row(), kPrinter300, a4.Get());
    CHECK(selected.Ok);
    CHECK(selected.PageChanged);
    const SIZE paper = fixture.Record().PhysicalSize;
    CHECK(paper.cx < paper.cy);
    const EngineView& view = fixture.View();
    // The new paper is measured at 300 dpi, so doubling it brings it to the scale of the old
    // pixels. A paper 2480 pixels wide would give 4800 + 4960 - 5100 = 4660: A4 is narrower than
    // letter, so the width shrinks while the height grows.
    CHECK(view.TextWidthPx == 4800 + paper.cx * 2 - 5100);
    CHECK(view.TextHeightPx == 6300 + paper.cy * 2 - 6600);
    // The units come from the previous scale as well, since the pixel values are still in it.
    CHECK(view.TextWidth == DevToUnitsX(1000, previous.Scale(), view.TextWidthPx));
    CHECK(view.TextHeight == DevToUnitsY(1000, previous.Scale(), view.TextHeightPx));
}

TEST_CASE("a chosen printer that cannot be selected leaves the entry as it was") {
    EngineFixture fixture;
    StartOn600(fixture);
    // Settings of its own, which a failed selection must neither free nor replace.
    const UniqueGlobal portrait = DevModeOf(kPrinter600, DMORIENT_PORTRAIT);
    REQUIRE(Choose(fixture.Row(), kPrinter600, portrait.Get()).Ok);
    const DeviceInfo before = fixture.Record();
    REQUIRE(before.DevMode);
    const UniqueGlobal landscape = DevModeOf(kPrinter600, DMORIENT_LANDSCAPE);

    UniqueGlobal unsoundMode = DevModeOf(kPrinter600, DMORIENT_LANDSCAPE);
    // The mode now claims 32,767 bytes of driver data behind the structure, which its block does
    // not hold.
    GlobalView<DEVMODEW>(unsoundMode.Get())->dmDriverExtra = 0x7FFF;
    struct Case {
        const char* Name;
        UniqueGlobal Names;
        HGLOBAL Mode;
    };
    // Each row owns its names but borrows its mode, so landscape and unsoundMode have to outlive
    // the loop. The first row pairs a good mode with a bad name, the second a good name with a bad
    // mode, so either one alone must be enough to refuse.
    Case cases[] = {
        {"unknown printer", DevNamesOf(L"Nobody's printer"), landscape.Get()},
        {"unsound mode", DevNamesOf(kPrinter600), unsoundMode.Get()},
        {"no names", UniqueGlobal(), nullptr},
    };
    for (Case& row : cases) {
        CAPTURE(row.Name);
        const PrinterSelection selected = PrinterSelect(fixture.Row(), row.Names.Get(), row.Mode, SelectAs::Chosen);
        CHECK(!selected.Ok);
        CHECK(!selected.PageChanged);
        const DeviceInfo after = fixture.Record();
        CHECK(after.Device() == before.Device());
        CHECK(after.RatioX == before.RatioX);
        CHECK(after.DeviceFlags == before.DeviceFlags);
        // The handle must be the same one, and the check after it shows that the block behind it
        // still holds valid settings. The names, ratio and flags are compared too, because a
        // selection that fails halfway could have replaced some of them.
        CHECK(after.DevMode == before.DevMode);
        CHECK(DevModeIsSound(after.DevMode));
        CHECK(TextAreaOf(fixture.View()) == Page{8000, 10500, 4800, 6300});
    }
    CHECK(DeviceGetIC(fixture.View().DeviceIndex) != nullptr);
}

TEST_CASE("a chosen printer stays chosen when the system has no default printer") {
    EngineFixture fixture;
    StartOn600(fixture);
    // The default is taken away after the entry has been filled, so the selection below has to
    // work from the given name alone.
    UsePrinter(kNoPrinter);
    const PrinterSelection selected = Choose(fixture.Row(), kPrinter300);
    CHECK(selected.Ok);
    CHECK(fixture.Record().Device() == kPrinter300);
    CHECK(fixture.Record().ResolutionX == 300);
}

TEST_CASE("a default printer that goes away leaves the record of no printer and the scale to convert from") {
    UsePrinter(kPrinter300);
    EngineFixture fixture;
    REQUIRE(PrinterSelectDefault(fixture.Row()).Ok);
    UsePrinter(kNoPrinter);
    const PrinterSelection selected = PrinterSelectDefault(fixture.Row());
    CHECK(!selected.Ok);
    // The step from 300 to 600 dpi counts as a change of page even though the selection failed, so
    // a caller must look at PageChanged as well as Ok.
    CHECK(selected.PageChanged);
    const DeviceInfo record = fixture.Record();
    CHECK(record.ResolutionX == 600);
    CHECK(record.RatioX == 6250);
    // The 300 dpi ratio is kept as the previous one, for pixel values that were laid out for the
    // printer that went away.
    CHECK(record.PrevRatioX == 3125);

    // Asking again with still no printer changes nothing more.
    CHECK(!PrinterSelectDefault(fixture.Row()).PageChanged);
}

TEST_CASE("without a default printer the configured default device is selected") {
    UsePrinter(kNoPrinter);
    REQUIRE(SetEnvironmentVariableW(L"WORDLOOM_DEFAULT_DEVICE", kPrinter300));
    // The variable belongs to the whole process, so it is removed on every way out of the case, or
    // later cases without a printer would find this device.
    const Finally forget([] { SetEnvironmentVariableW(L"WORDLOOM_DEFAULT_DEVICE", nullptr); });
    EngineFixture fixture;
    CHECK(PrinterSelectDefault(fixture.Row()).Ok);
    const DeviceInfo record = fixture.Record();
    CHECK(record.Device() == kPrinter300);
    // The variable holds just the device name; driver and port have to be found from it.
    CHECK(record.Driver() == L"winspool");
    CHECK(record.Port() == L"Ne00:");
    CHECK(record.ResolutionX == 300);
}

TEST_CASE("the printer DC of a running job is neither deleted nor measured for another printer") {
    EngineFixture fixture;
    StartOn600(fixture);
    const u16 index = fixture.View().DeviceIndex;
    const HDC printer = DeviceGetDC(index);
    REQUIRE(printer);
    {
        // The override counts one running job until the scope ends. While it stands, choosing
        // another printer fails and releasing the DC leaves the same handle in the entry.
        const auto job = Override(RunningPrintJobs(), 1);
        CHECK(!Choose(fixture.Row(), kPrinter300).Ok);
        DeviceReleaseDC(index);
        CHECK(DeviceGetDC(index) == printer);
        CHECK(fixture.Record().ResolutionX == 600);
    }
    // With the job count back to its former value the DC can be let go, and the other printer is
    // accepted.
    DeviceReleaseDC(index);
    CHECK(Choose(fixture.Row(), kPrinter300).Ok);
}
