/*
 * Checks the heights and x positions used for printing, which come from the device half of a font
 * record instead of the screen half. Expected values are built from the printer's metrics, or from
 * the record's own resolution when no printer is chosen. Tests that need a printer switch to it
 * first, because every width and height read afterwards depends on it.
 */
#include <doctest/doctest.h>

#include "core/device/device_table.h"
#include "core/fonts/font_realise.h"
#include "core/measure/print_metrics.h"
#include "tests/core/measure/measure_fixture.h"
#include "tests/support/check_document.h"
#include "tests/support/printers.h"

namespace {

constexpr u16 kArea = 4000;  // the fixture's text width, in device pixels

// Lays the document out for a printer, as a change of printer does.
void SwitchPrinter(MeasureFixture& fixture, const wchar_t* device) {
    fixture.UseReferencePrinter(device);
    // The fixture adds its font before the switch, so the records have to be refreshed to take on
    // the new printer's metrics.
    FontTableRefreshAll(fixture.engine);
}

// The printer's own metrics of a font, as GDI gives them on its information context.
TEXTMETRICW DeviceMetrics(MeasureFixture& fixture, u16 font) {
    return fixture.Record(font).Device().Metrics;
}

}  // namespace

TEST_CASE_FIXTURE(MeasureFixture, "Wider spacing asks for 18 or 24 points on the printer, whatever the font") {
    SwitchPrinter(*this, kPrinter600);
    const u16 large = AddFont(L"Arial", 120);
    const TEXTMETRICW ten = DeviceMetrics(*this, Font);
    const TEXTMETRICW thirty = DeviceMetrics(*this, large);
    // A printed line's own height includes the external leading as well as ascent and descent.
    const int tenHeight = ten.tmAscent + ten.tmDescent + ten.tmExternalLeading;
    const int thirtyHeight = thirty.tmAscent + thirty.tmDescent + thirty.tmExternalLeading;
    // The two fonts must lie on either side of the spacing heights: the small one is raised to 150
    // or 200, while the large one is already taller than 200.
    REQUIRE(tenHeight < 150);
    REQUIRE(thirtyHeight > 200);
    const struct {
        u16 Font;
        LineSpacing Spacing;
        u32 Height;
        int Surplus;
    } cases[] = {
        {Font, LineSpacing::Single, static_cast<u32>(tenHeight), 0},
        {Font, LineSpacing::OneAndHalf, 150, 150 - tenHeight},
        {Font, LineSpacing::Double, 200, 200 - tenHeight},
        {large, LineSpacing::Double, static_cast<u32>(thirtyHeight), 0},
    };
    for (const auto& [font, spacing, height, surplus] : cases) {
        CAPTURE(static_cast<int>(spacing));
        LineRef line = LineAt(engine, AddParagraph(L"Wordloom", {{.Length = 8, .Format = {.Font = font}}}));
        line->SetSpacing(spacing);
        const PrintMetrics metrics = LineMeasureForPrint(engine, *line);
        CHECK(metrics.Height == height);
        CHECK(metrics.Surplus == surplus);
        // Spacing leaves the ascent as the font has it; the added room is reported only in height
        // and surplus.
        CHECK(metrics.Ascent == (font == Font ? ten.tmAscent : thirty.tmAscent));
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "Without a printer the record's twelve points are 100 pixels") {
    REQUIRE(engine.Device().TwelvePointHeight == 100);
    LineRef line = LineAt(engine, AddParagraph(L"Wordloom"));
    line->SetSpacing(LineSpacing::OneAndHalf);
    CHECK(LineMeasureForPrint(engine, *line).Height == 150);
    // The device half is the screen's scaled to the record, not the screen's own.
    const TEXTMETRICW device = DeviceMetrics(*this, Font);
    line->SetSpacing(LineSpacing::Single);
    CHECK(LineMeasureForPrint(engine, *line).Height ==
          static_cast<u32>(device.tmAscent + device.tmDescent + device.tmExternalLeading));
    CHECK(device.tmAscent > Record(Font).Screen().Metrics.tmAscent);
}

TEST_CASE_FIXTURE(MeasureFixture, "Hidden lines print nothing, and screen-only lines only when asked to") {
    LineRef line = LineAt(engine, AddParagraph(L"Wordloom"));
    const u32 height = LineMeasureForPrint(engine, *line).Height;
    REQUIRE(height > 0);
    line->Set(LineFlag::ScreenOnly);
    CHECK(LineMeasureForPrint(engine, *line).Height == 0);
    View.OptionFlags.Set(OptionFlag::PrintScreenOnly);
    CHECK(LineMeasureForPrint(engine, *line).Height == height);
    // The option to print screen-only lines is still on here, so this shows that it does not bring
    // back a hidden line.
    line->Set(LineFlag::Hidden);
    CHECK(LineMeasureForPrint(engine, *line).Height == 0);
}

TEST_CASE_FIXTURE(MeasureFixture, "Right and centred lines are moved by the room their text leaves") {
    SwitchPrinter(*this, kPrinter600);
    const std::wstring text = L"abc";
    const int width = WidthOf(text, 3).Device;
    const struct {
        Alignment Align;
        int Offset;
    } cases[] = {
        {Alignment::Left, 0},
        {Alignment::Right, kArea - width - 1},
        {Alignment::Centre, (kArea - width) / 2},
    };
    for (const auto& [align, offset] : cases) {
        CAPTURE(static_cast<int>(align));
        LineRef line = LineAt(engine, AddParagraph(text));
        line->SetAlign(align);
        const DeviceX at = LineDeviceX(engine, line, 2);
        CHECK(at.Offset == offset);
        CHECK(at.X == offset + WidthOf(text, 2).Device);
        // Past the text each position is a blank.
        CHECK(LineDeviceX(engine, line, 5).X == offset + width + 2 * Blank().Device);
        // Working out the position must leave the line's alignment as it was.
        CHECK(line->Align() == align);
    }
    // The line before the closing one is the last paragraph added, which is centred. Its natural
    // width is that of the text alone, without the offset.
    View.SetCaretLineAddr(LineAt(engine, kClosingLine)->Prev);
    CHECK(CaretLineNaturalWidth(engine) == width);
}

TEST_CASE_FIXTURE(MeasureFixture,
                  "Height sums count every line's surplus twice and start the caret's sum at its page") {
    GiveClosingLineRun();
    std::vector<LineAddr> lines;
    for (int index = 0; index < 4; ++index) lines.push_back(AddParagraph(L"Wordloom"));
    // The break belongs to the second line, so a new page starts with the third.
    LineAt(engine, lines[1])->Set(LineFlag::ManualPageBreak);
    LineAt(engine, lines[2])->SetSpacing(LineSpacing::Double);
    const PrintMetrics plain = LineMeasureForPrint(engine, *LineAt(engine, lines[0]));
    const PrintMetrics spaced = LineMeasureForPrint(engine, *LineAt(engine, lines[2]));
    REQUIRE(spaced.Surplus > 0);
    const i32 spacedSum = static_cast<i32>(spaced.Height + spaced.Surplus);
    // The closing line holds only its end mark and is left out.
    CHECK(DocHeightForPrint(engine) == static_cast<i32>(3 * plain.Height) + spacedSum);
    View.SetCaretLineAddr(lines[3]);
    // The caret's address and its line number are set together so that both name the fourth line.
    View.CaretLine = 3;
    // The sum begins after the page break and stops before the caret's own line, which leaves just
    // the double-spaced line.
    CHECK(DocHeightFromCaret(engine) == spacedSum);
    View.SetCaretLineAddr(lines[2]);
    CHECK(CaretLineHeight(engine) == spacedSum);
    CHECK(CheckDocument(engine).empty());
}
