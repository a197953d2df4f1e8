/*
 * Builds the lines the measurement tests work on and measures single runs of them. Each method
 * changes or reads the fixture's own document through its engine, so later calls in the same test
 * see the result.
 */
#include "tests/core/measure/measure_fixture.h"

#include <doctest/doctest.h>

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/measure/line_context.h"

MeasureFixture::MeasureFixture() : Font(AddFont(L"Arial", 40)) {}

RunMeasurement MeasureFixture::MeasureRun(LineAddr at, int run, PixelPair start, MeasureMode mode, int limit,
                                          bool stop) {
    const LineRef line = LineAt(engine, at);
    const LineContext context(engine, line);
    u16 runStart = 0;
    for (const RunRef& each : RunsOf(engine, *line)) {
        // Measuring needs the run's first character index, so the lengths of the runs passed over
        // are added up. After a run of length 3, run 1 starts at 3.
        if (run-- == 0) return context.Measure(*each, runStart, start, mode, kNoCountLimit, limit, stop);
        runStart = static_cast<u16>(runStart + each->Length);
    }
    // FAIL ends the test by throwing, so the return below only satisfies the compiler.
    FAIL("the line has no such run");
    return {};
}

void MeasureFixture::GiveTabs(LineAddr at, const std::vector<TabStop>& stops) {
    const VHandle table = VMemAlloc(Heap, 2 + stops.size() * sizeof(TabStop));
    REQUIRE(table != VHandle::None);
    {
        const VMemView<u8> bytes(Heap, table);
        // The count takes one byte, which limits a table to 255 stops; the stops themselves begin
        // at byte 2.
        bytes.Span()[0] = static_cast<u8>(stops.size());
        std::memcpy(bytes.Span().data() + 2, stops.data(), stops.size() * sizeof(TabStop));
    }
    LineRef line = LineAt(engine, at);
    line->TabTable = table;
    line->Set(LineFlag::HasTabTable);
}

void MeasureFixture::GiveClosingLineRun() {
    const std::optional<RunAddr> run = RunRecInsertAfter(engine, kClosingLine, {}, {}, RunPlace::First);
    REQUIRE(run);
    RunRef record = RunAt(engine, *run);
    record->Type = RunType::Text;
    record->Length = 1;
    record->Format = {.Font = Font};
}
