// Lines of text in one font, and the widths of their characters as GDI measures them, for the tests of measurement.
#pragma once

#include <string>
#include <vector>

#include "core/measure/run_measure.h"
#include "include/tab_table.h"
#include "tests/core/fonts/font_fixture.h"

class MeasureFixture : public FontFixture {
public:
    MeasureFixture();

    u16 Font = 0;

    // The widths of the first `count` characters of `text`.
    PixelPair WidthOf(std::wstring_view text, size_t count) { return Measured(Font, text.substr(0, count)); }
    PixelPair Blank() { return Measured(Font, L" "); }

    // One run of a line, the first being 0, measured from `start`.
    RunMeasurement MeasureRun(LineAddr line, int run, PixelPair start, MeasureMode mode, int limit = 0,
                              bool stop = false);

    // A paragraph's tab table, given to the line.
    void GiveTabs(LineAddr line, const std::vector<TabStop>& stops);

    // The closing line with a run of its own, as a document has it.
    void GiveClosingLineRun();
};
