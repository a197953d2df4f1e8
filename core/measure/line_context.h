// What measuring a whole line needs at hand: its text and tab stops locked, its indents, and where its text starts.
#pragma once

#include <span>

#include "core/document/record_ref.h"
#include "core/measure/line_indents.h"
#include "core/measure/run_measure.h"

class LineContext {
public:
    LineContext(Engine& engine, const LineRef& line);

    const LineAddr At;
    const LineRec& Line;

    std::span<const wchar_t> Text() const { return text_.Span(); }
    std::span<const TabStop> Stops() const { return tabs_.Stops(); }
    const Indents& Indent() const { return indents_; }
    // The start indent on the device, and its screen x.
    const PixelPair& Start() const { return start_; }
    // The width between the start indent and the right indent.
    PixelPair Area() const;

    // One run of the line, its first character at `runStart`, from the x `at`.
    RunMeasurement Measure(const RunRec& run, u16 runStart, PixelPair at, MeasureMode mode,
                           u16 countLimit = kNoCountLimit, int widthLimit = 0, bool stop = false) const;

private:
    Engine& engine_;
    VMemView<wchar_t> text_;
    TabTableView tabs_;
    Indents indents_;
    PixelPair start_;
};

// The first characters of a line, measured run by run from its start indent.
struct LineSpan {
    PixelPair End;  // the x after them
    u32 Measured = 0;
    RunRec Last{};           // the last run measured
    bool ToLineEnd = false;  // every run was measured to its end
};
LineSpan MeasureLineSpan(Engine& engine, const LineContext& context, u16 count);

// The characters of a line that alignment and the widest line count: all but the closing line's end mark.
u16 LineAlignedCount(LineAddr at, const LineRec& line);
