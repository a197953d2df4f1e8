/*
 * Prints lines of text and tabs and checks the items built for them: characters, advances, font,
 * colour and position. Expected values come from the same window's font table, through
 * DeviceMetrics, DeviceFont and DeviceWidths, so they hold for whatever device it measures with.
 * Where the drawing matters too, a RecordingDC takes the output and is closed before it is read;
 * where only the records matter, PrintLineItems gets a null DC. The last test skips the line and
 * hands a record made by hand to RecordDrawItem.
 */
#include <doctest/doctest.h>

#include <array>
#include <numeric>

#include "core/fields/field_data.h"
#include "core/fonts/font_realise.h"
#include "core/measure/justify.h"
#include "core/measure/line_context.h"
#include "include/engine/field_messages.h"
#include "include/font_param.h"
#include "tests/view/print/printed_items.h"
#include "view/print/record_items.h"

namespace {

constexpr u8 kSuperscript = static_cast<u8>(CharStyle::Superscript);
constexpr u8 kSubscript = static_cast<u8>(CharStyle::Subscript);

TEXTMETRICW DeviceMetrics(PaintedWindow& window, u16 font) {
    TEXTMETRICW metrics{};
    window.With([&](Engine& row) {
        const VMemView<FontRec> record = FontTableLockRecord(row, font);
        REQUIRE(record);
        // Copied out, as the view of the font record ends with the lambda.
        metrics = record->Device().Metrics;
    });
    return metrics;
}

LOGFONTW DeviceFont(PaintedWindow& window, u16 font) {
    LOGFONTW description{};
    // The temporary view lives until the end of this statement, long enough for the copy.
    window.With([&](Engine& row) { description = FontTableLockRecord(row, font)->Device().Font; });
    return description;
}

i32 Sum(const std::vector<i32>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

}  // namespace

TEST_CASE("a text record holds its characters with their device widths, the run's device font and its baseline") {
    PaintedWindow window;
    const u16 small = window.Font(L"Arial", 40);
    const u16 large = window.Font(L"Arial", 96);
    // The large run makes the line taller than the small ones, which then stand lower on its baseline.
    window.SetLines({{L"Hi BIG x2y3",
                      {{RunType::Text, 3, {.Font = small}},
                       {RunType::Text, 4, {.Font = large}},
                       {RunType::Text, 1, {.Font = small}},
                       {RunType::Text, 1, {.Style = kSuperscript, .Font = small}},
                       {RunType::Text, 1, {.Font = small}},
                       {RunType::Text, 1, {.Style = kSubscript, .Font = small}}}}});
    RecordingDC output;
    const PrintedLine printed = PrintLineItems(window, 0, output.Dc());
    output.Close();
    REQUIRE(printed.Items.size() == 6);
    const TEXTMETRICW smallMetrics = DeviceMetrics(window, small);
    // A smaller font starts lower by the difference of the ascents, so that both stand on one
    // baseline.
    const i32 baseline = printed.Ascent - smallMetrics.tmAscent;
    // Superscript goes up and subscript down by the same amount, half the ascent less the internal
    // leading: an ascent of 40 with a leading of 8 would give 12.
    const i32 shift = smallMetrics.tmAscent / 2 - smallMetrics.tmInternalLeading;
    CHECK(baseline > 0);
    struct Expected {
        const wchar_t* Chars;
        u16 Font;
        i32 OffsetY;
    };
    // The raised and lowered digits are expected with the small font itself, so the style moves
    // them but does not change their widths or height.
    const Expected expected[] = {
        {L"Hi ", small, baseline}, {L"BIG ", large, printed.Ascent - DeviceMetrics(window, large).tmAscent},
        {L"x", small, baseline},   {L"2", small, baseline - shift},
        {L"y", small, baseline},   {L"3", small, baseline + shift}};
    REQUIRE(output.Texts.size() == 6);
    // Runs on with the widths, so a gap or an overlap between two items fails the check of X.
    i32 x = printed.Items[0].Record.X;
    for (size_t index = 0; index < 6; ++index) {
        CAPTURE(index);
        const BuiltItem& item = printed.Items[index];
        const PageRecord& record = item.Record;
        CHECK(record.Type == PageRecordType::Text);
        CHECK(item.Chars == expected[index].Chars);
        CHECK(item.Advances == DeviceWidths(window, expected[index].Font, expected[index].Chars));
        CHECK(record.Width == Sum(item.Advances));
        CHECK(record.Height == printed.Height);
        CHECK(record.OffsetY == expected[index].OffsetY);
        CHECK(record.WrapWidth == kNoWrapWidth);
        CHECK(record.X == x);
        x += record.Width;
        const LOGFONTW font = DeviceFont(window, expected[index].Font);
        CHECK(item.Font.lfHeight == font.lfHeight);
        CHECK(std::wstring(item.Font.lfFaceName) == font.lfFaceName);
        // Drawn where the record says, with the same widths.
        const RecordingDC::Text& drawn = output.Texts[index];
        CHECK(drawn.Chars == item.Chars);
        CHECK(drawn.Advances == item.Advances);
        CHECK(drawn.At.x == kPrintBody.left + record.X);
        CHECK(drawn.At.y == kPrintBody.top + kPrintY + record.OffsetY);
    }
}

TEST_CASE("the blanks of a justified line print as wide as justification made them, so the line fills its width") {
    PaintedWindow window;
    // The Wrapped flag says that the paragraph goes on, which is what lets the first line be
    // justified; "four" ends it.
    window.SetLines({{.Text = L"one two three", .Flags = {LineFlag::Wrapped}, .Align = Alignment::Justify}, {L"four"}});
    const PrintedLine printed = PrintLineItems(window, 0, nullptr);
    REQUIRE(printed.Items.size() == 1);
    const BuiltItem& item = printed.Items[0];
    const std::vector<i32> natural = DeviceWidths(window, 0, item.Chars);
    i32 area = 0;
    window.With([&](Engine& row) {
        const LineRef line = LineAt(row, window.LineOfIndex(0));
        area = LineContext(row, line).Area().Device;
    });
    // In "one two three" the blanks are the characters 3 and 7.
    CHECK(item.Advances[3] > natural[3]);
    CHECK(item.Advances[7] > natural[7]);
    // Compared exactly, so no pixel may be lost when the extra width is shared out.
    CHECK(item.Record.Width == area);
    // A line that ends its paragraph keeps its blanks as they are.
    const PrintedLine last = PrintLineItems(window, 1, nullptr);
    CHECK(last.Items[0].Advances == DeviceWidths(window, 0, L"four"));
}

TEST_CASE("a tab prints nothing and takes the width to its stop, so the text after it starts there") {
    PaintedWindow window;
    constexpr i32 kStop = 1500;
    window.SetLines({{.Text = L"a\tb",
                      .Runs = {{RunType::Text, 1, {}}, {RunType::Tab, 1, {}}, {RunType::Text, 1, {}}},
                      .Tabs = {{.Pixels = kStop, .Kind = TabKind::Left}}}});
    const PrintedLine printed = PrintLineItems(window, 0, nullptr);
    REQUIRE(printed.Items.size() == 3);
    const PageRecord& tab = printed.Items[1].Record;
    CHECK(tab.Type == PageRecordType::Skip);
    // The tab character itself is not kept in the record, which is a plain gap.
    CHECK(tab.Count == 0);
    CHECK(tab.Height == printed.Height);
    // The width is what is left up to the stop: a tab at 60 would be 1440 wide. The stop counts
    // from where X does.
    CHECK(tab.X + tab.Width == kStop);
    CHECK(printed.Items[2].Record.X == kStop);
    CHECK(printed.Items[2].Chars == L"b");
}

TEST_CASE("text prints in its colour from the table, and in black when its index lies beyond the table") {
    PaintedWindow window;
    u8 count = 0;
    COLORREF second = 0;
    window.With([&](Engine& row) {
        count = static_cast<u8>(row.Doc.ColorCount());
        REQUIRE(count > 1);
        second = row.Doc.Colors[1];
    });
    // Were the second colour black, the first check could not tell it from the fallback.
    REQUIRE(second != RGB(0, 0, 0));
    // The number of colours is itself the first index beyond the table, and 0xFF the largest that
    // a u8 holds.
    window.SetLines({{L"abc",
                      {{RunType::Text, 1, {.Color = 1}},
                       {RunType::Text, 1, {.Color = count}},
                       {RunType::Text, 1, {.Color = 0xFF}}}}});
    RecordingDC output;
    PrintLineItems(window, 0, output.Dc());
    output.Close();
    REQUIRE(output.Texts.size() == 3);
    CHECK(output.Texts[0].Color == second);
    CHECK(output.Texts[1].Color == RGB(0, 0, 0));
    CHECK(output.Texts[2].Color == RGB(0, 0, 0));
}

namespace {

// How much taller than asked the recording makes a font of this character height.
int Excess(HDC dc, int height) {
    // A negative height asks for the height of the characters without the internal leading, so
    // that leading is taken off before comparing. A height of 1 that comes out as 3 without
    // leading gives an excess of 2.
    const UniqueFont font(CreateFontW(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial"));
    // Declared after the font and so destroyed before it.
    const GdiSelection selected = SelectInto(dc, font.Get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight - metrics.tmInternalLeading - height;
}

}  // namespace

TEST_CASE("a font that the device makes taller than asked prints as Small Fonts of the height asked") {
    PaintedWindow window;
    int tooTall = 0;
    {
        const RecordingDC probe;
        // Stops at the first height that comes out too tall. If there is none, tooTall stays 0 and
        // the REQUIRE below ends the test.
        for (int height = 1; height < 20 && !tooTall; ++height) {
            if (Excess(probe.Dc(), height) > 0) tooTall = height;
        }
    }
    REQUIRE(tooTall > 0);
    // The second height is the counterpart, which has to keep its own face.
    for (const int height : {tooTall, 40}) {
        CAPTURE(height);
        RecordingDC output;
        const UniqueFont font(CreateFontW(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial"));
        // Room for the record and the two characters that follow it, aligned for PageRecord
        // because the bytes are used as one. The fields not set below are zero.
        alignas(PageRecord) std::array<u8, kPageRecordSize + 2 * sizeof(wchar_t)> bytes{};
        auto* record = reinterpret_cast<PageRecord*>(bytes.data());
        record->Type = PageRecordType::Text;
        record->Target = output.Dc();
        // The record only borrows the font, which has to live until the item is drawn.
        record->Handle = font.Get();
        record->Width = 20;
        record->Count = 2;
        wchar_t* chars = record->Chars;
        chars[0] = L'a';
        chars[1] = L'b';
        window.With([&](Engine& row) { RecordDrawItem(row, *record); });
        output.Close();
        REQUIRE(output.Texts.size() == 1);
        CHECK(output.Texts[0].Chars == L"ab");
        CHECK(output.Texts[0].Face == (height == tooTall ? L"Small Fonts" : L"Arial"));
    }
}
