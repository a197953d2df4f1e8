#include <doctest/doctest.h>

#include "core/fonts/font_realise.h"
#include "core/measure/run_measure.h"
#include "core/measure/tab_measure.h"
#include "tests/core/measure/measure_fixture.h"
#include "tests/support/printers.h"

TEST_CASE_FIXTURE(MeasureFixture, "Fitting stops at the device limit and notes where the line may break") {
    // The limit lies one pixel beyond the end of the first `reachedAfter` characters, so the next one reaches it.
    const struct {
        const wchar_t* Text;
        MeasureMode Mode;
        size_t ReachedAfter;  // none: the limit lies beyond the text
        u16 Count;
        u16 Break;
    } cases[] = {
        {L"abc def", MeasureMode::Fit, 5, 5, 5},
        {L"abc def", MeasureMode::PullUp, 5, 5, 5},
        {L"abc def", MeasureMode::Fit, 3, 3, 5},  // the blank that reaches the limit stays on the line
        {L"abc def", MeasureMode::PullUp, 3, 3, 5},
        {L"abc def", MeasureMode::Fit, 7, 7, 5},
        {L"ab-cd", MeasureMode::Fit, 4, 4, 4},     // after the hyphen
        {L"ab-cd", MeasureMode::PullUp, 4, 4, 4},  // before the character after it
        {L"ab-cd", MeasureMode::Fit, 2, 2, 0},     // a hyphen that reaches the limit is no break
        {L"abcdef", MeasureMode::Fit, 3, 3, 0},
        {L"abcdef", MeasureMode::Fit, 0, 1, 0},     // the first character alone is kept
        {L"abcdef", MeasureMode::PullUp, 0, 0, 0},  // but does not move up
        {L"x", MeasureMode::Fit, 0, 0, 0},          // unless it is the line's last
    };
    for (const wchar_t* printer : {kNoPrinter, kPrinter600}) {
        CAPTURE(printer == kNoPrinter);
        UseReferencePrinter(printer);
        REQUIRE(FontTableRefreshAll(engine));
        for (const auto& [text, mode, reachedAfter, count, breakAt] : cases) {
            CAPTURE(std::wstring_view(text));
            CAPTURE(reachedAfter);
            CAPTURE(static_cast<int>(mode));
            const LineAddr line = AddParagraph(text);
            const std::wstring_view all(text);
            const int limit = reachedAfter < all.size() ? WidthOf(all, reachedAfter).Device + 1 : 100000;
            const RunMeasurement fit = MeasureRun(line, 0, {}, mode, limit, true);
            CHECK(fit.Count == count);
            CHECK(fit.Break == breakAt);
            // A break position clears the stop flag; none leaves it as it was.
            CHECK(fit.Stop == (breakAt == 0));
            const size_t measured = reachedAfter < all.size() ? reachedAfter + 1 : all.size();
            CHECK(fit.Width == WidthOf(all, measured));
            // Where the limit was reached, which the count does not tell for the first character.
            const std::optional<u16> reached =
                reachedAfter < all.size() ? std::optional(static_cast<u16>(reachedAfter)) : std::nullopt;
            CHECK(fit.LimitAt == reached);
        }
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "Spans and painting measure up to their limits") {
    const std::wstring text = L"Wordloom";
    const LineAddr line = AddParagraph(text);
    CHECK(MeasureRun(line, 0, {}, MeasureMode::Span).Width == WidthOf(text, text.size()));

    // Painting goes on while the screen x has not passed the limit, storing each screen width.
    const PixelPair start{10, 60};
    const int limit = start.Screen + WidthOf(text, 3).Screen;
    const RunMeasurement painted = MeasureRun(line, 0, start, MeasureMode::Paint, limit);
    CHECK(painted.Count == 4);
    REQUIRE(Doc.Widths.size() == 4);
    for (size_t index = 0; index < 4; ++index) CHECK(Doc.Widths[index] == Measured(Font, text.substr(index, 1)).Screen);
    CHECK(painted.Width == WidthOf(text, 4));
}

TEST_CASE_FIXTURE(MeasureFixture, "A decimal tab aligns at the separator, else after the last digit") {
    View.DecimalSep = L',';
    const struct {
        const wchar_t* Text;
        u16 Point;
        size_t Before;  // characters before the point
    } cases[] = {
        {L"12,5", 2, 2},   {L"a,12", 4, 4},  // a separator after a letter does not align
        {L"125 km", 3, 3}, {L",5", 0, 0},   {L"abc", kNoAlignmentPoint, 0},
    };
    for (const auto& [text, point, before] : cases) {
        CAPTURE(std::wstring_view(text));
        const LineAddr line = AddParagraph(text);
        const RunMeasurement measured = MeasureRun(line, 0, {}, MeasureMode::DecimalTab);
        CHECK(measured.Break == point);
        CHECK(measured.BeforePoint == WidthOf(text, before));
        CHECK(measured.Width == WidthOf(text, wcslen(text)));
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "A tab reaches the stop that takes it, or the next step of the default width") {
    View.DefaultTabPx = 100;
    const std::wstring after = L"12,50";
    const int text = WidthOf(after, after.size()).Device;
    const int beforeSeparator = WidthOf(after, 2).Device;
    const auto stop = [](int pixels, TabKind kind) { return TabStop{.Pixels = pixels, .Kind = kind}; };
    const struct {
        const char* Name;
        std::vector<TabStop> Stops;
        int Pos;
        int Width;
    } cases[] = {
        {"default, at 0", {}, 0, 100},
        {"default, just before a step", {}, 99, 1},
        {"default, at a step", {}, 100, 100},
        {"left", {stop(300, TabKind::Left)}, 120, 180},
        {"left, passed", {stop(300, TabKind::Left)}, 320, 80},
        {"right", {stop(3000, TabKind::Right)}, 100, 3000 - text - 100},
        {"right, text too wide", {stop(150 + text / 2, TabKind::Right)}, 100, 0},
        {"centred", {stop(3000, TabKind::Centre)}, 100, 3000 - text / 2 - 100},
        {"decimal", {stop(3000, TabKind::Decimal)}, 100, 3000 - beforeSeparator - 100},
        {"before the left indent", {stop(500, TabKind::LeftIndent), stop(700, TabKind::Left)}, 100, 400},
        {"column marker", {stop(100, TabKind::ColumnMarker), stop(400, TabKind::ColumnMarker)}, 150, 0},
    };
    for (const auto& [name, stops, pos, width] : cases) {
        CAPTURE(std::string_view(name));
        const LineAddr line = AddParagraph(L"\t" + after, {{.Type = RunType::Tab, .Length = 1}, {.Length = 5}});
        GiveTabs(line, stops);
        const RunMeasurement tab = MeasureRun(line, 0, {0, pos}, MeasureMode::Fit, 10000);
        CHECK(tab.Width.Device == width);
        CHECK(tab.Count == 1);
        CHECK(tab.Break == 1);
        CHECK_FALSE(tab.Stop);
    }
}

TEST_CASE_FIXTURE(MeasureFixture, "The n-th tab of a line belongs to the n-th column marker") {
    const LineAddr line =
        AddParagraph(L"\t\t", {{.Type = RunType::Tab, .Length = 1}, {.Type = RunType::Tab, .Length = 1}});
    GiveTabs(line, {{.Pixels = 100, .Kind = TabKind::ColumnMarker}, {.Pixels = 400, .Kind = TabKind::ColumnMarker}});
    CHECK(MeasureRun(line, 0, {0, 150}, MeasureMode::Span).Width.Device == 0);
    CHECK(MeasureRun(line, 1, {0, 150}, MeasureMode::Span).Width.Device == 250);

    // A U+0009 in a text run is no tab character, so the tab after it is the line's first.
    const LineAddr typed = AddParagraph(L"\t\t", {{.Length = 1}, {.Type = RunType::Tab, .Length = 1}});
    GiveTabs(typed, {{.Pixels = 100, .Kind = TabKind::ColumnMarker}, {.Pixels = 400, .Kind = TabKind::ColumnMarker}});
    CHECK(MeasureRun(typed, 1, {0, 150}, MeasureMode::Span).Width.Device == 0);
}

TEST_CASE_FIXTURE(MeasureFixture, "A tab's screen width steps by the default width brought to the screen") {
    // 100 device pixels at 600 dpi are 16 screen pixels.
    View.DefaultTabPx = 100;
    const LineAddr line = AddParagraph(L"\t", {{.Type = RunType::Tab, .Length = 1}});
    CHECK(MeasureRun(line, 0, {5, 30}, MeasureMode::Span).Width == PixelPair{11, 70});
}

TEST_CASE_FIXTURE(MeasureFixture, "Text-area marks reach only the stops of their own kind, and tabs only the others") {
    View.DefaultTabPx = 100;
    const auto stop = [](int pixels, TabKind kind) { return TabStop{.Pixels = pixels, .Kind = kind}; };
    const struct {
        const char* Name;
        const wchar_t* Mark;
        std::vector<TabStop> Stops;
        int Width;
    } cases[] = {
        {"opening mark at its stop", L"\x02", {stop(300, TabKind::AreaEnd), stop(400, TabKind::AreaStart)}, 280},
        {"closing mark at its stop", L"\x03", {stop(300, TabKind::AreaStart), stop(400, TabKind::AreaEnd)}, 280},
        {"opening mark at a right stop", L"\x02", {stop(300, TabKind::Right)}, 80},
        {"tab at area stops", L"\t", {stop(300, TabKind::AreaStart), stop(400, TabKind::AreaEnd)}, 80},
    };
    for (const auto& [name, mark, stops, width] : cases) {
        CAPTURE(std::string_view(name));
        const LineAddr line = AddParagraph(mark, {{.Type = RunType::Tab, .Length = 1}});
        GiveTabs(line, stops);
        CHECK(MeasureRun(line, 0, {0, 120}, MeasureMode::Span).Width.Device == width);
    }
}
