#include "core/layout/line_fit.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/measure/line_context.h"

namespace {

// Where the formatter's indents start a line's text.
int FitStart(Engine& engine, const BreakParam& param, const LineRec& line) {
    const bool first = param.FirstIndent != param.LeftIndent && LineStartsParagraph(engine, line);
    return first ? param.FirstIndent : param.LeftIndent;
}

struct Candidate {
    u16 Offset = 0;
    bool Stop = false;     // the run that gave it reported a stop
    bool HasNext = false;  // and has a run after it
};

// The runs of a line measured in a fitting mode from `start` until the device x reaches `limit` or the runs end.
struct FitScan {
    PixelPair X;
    u16 Measured = 0;  // the characters that the runs measured took
    // The characters before the one that reached the limit, or all measured. A text run's first character counts in
    // its run's count even when it reaches the limit, so this may be one less than Measured.
    u16 Fitted = 0;
    bool Reached = false;
    bool Stop = false;  // the stop flag after the last run measured
    RunType LastType = RunType::Text;
    bool LastHasNext = false;
    u16 LastCount = 0;  // how many characters of the last run its count took
};

template <typename OnBreak>
FitScan ScanRuns(Engine& engine, const LineRef& line, int start, int limit, MeasureMode mode, OnBreak onBreak) {
    const LineContext context(engine, line);
    FitScan scan{.X = {UnscaleByFactorX(engine.Device().Scale(), start), start}};
    u16 runStart = 0;
    for (const RunRef& run : RunsOf(engine, *line)) {
        const RunMeasurement part = context.Measure(*run, runStart, scan.X, mode, kNoCountLimit, limit, scan.Stop);
        scan.X += part.Width;
        scan.Stop = part.Stop;
        if (part.Break > 0)
            onBreak(Candidate{static_cast<u16>(runStart + part.Break - 1), part.Stop, !run->Next.IsNone()});
        scan.LastType = run->Type;
        scan.LastHasNext = !run->Next.IsNone();
        scan.LastCount = part.Count;
        scan.Measured = static_cast<u16>(runStart + part.Count);
        scan.Fitted = scan.Measured;
        if (scan.X.Device >= limit) {
            // A tab, an object or a field is a single character, which is the one that reached the limit.
            scan.Fitted = static_cast<u16>(runStart + part.LimitAt.value_or(0));
            scan.Reached = true;
            break;
        }
        runStart = static_cast<u16>(runStart + run->Length);
    }
    return scan;
}

u16 RoomLeft(int available, int x) {
    return static_cast<u16>(std::clamp(available - x, 0, 0xFFFF));
}

// A line that reaches the limit only with a blank at its end, or with a tab last, fits: the blank may stand past the
// right indent. So may the closing line's end mark.
bool EndsInAllowedOverhang(Engine& engine, const FitScan& scan, LineAddr at, const LineRec& line) {
    if (!scan.Reached || scan.LastHasNext) return false;
    if (scan.LastType == RunType::Tab) return true;
    if (!IsTextRun(scan.LastType) || line.Count == 0 || scan.Fitted + 1 != line.Count) return false;
    if (at.IsClosing()) return true;
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    return line.Count <= text.Span().size() && text.Span()[line.Count - 1] == L' ';
}

// The next line goes on with the word that ends this one: its text begins with neither a control character nor a
// hyphen. The end mark of the document is no word.
bool NextContinuesWord(Engine& engine, const LineRec& line) {
    const LineRef next = LineAt(engine, line.Next);
    if (!next || next->Count == 0) return false;
    if (line.Next.IsClosing() && next->Count == 1) return false;
    const VMemView<wchar_t> text = LineTextOf(engine, *next);
    if (text.Span().empty()) return false;
    const wchar_t first = text.Span().front();
    return first >= L' ' && first != L'-';
}

constexpr Flags<LineFlag> kLineEnds{LineFlag::Wrapped, LineFlag::ParagraphEnd};

// The line stays as it is: nothing of it goes down, and no room is left on it.
bool KeepWhole(BreakParam& param) {
    param.Offset = 0;
    param.Remaining = 0;
    return true;
}

// Measures the line up to the room available; the last break opportunity found is left in the offset.
FitScan ScanForBreak(Engine& engine, BreakParam& param, const LineRef& line, LineAddr at) {
    const u16 count = line->Count;
    return ScanRuns(engine, line, FitStart(engine, param, *line), param.Available, MeasureMode::Fit,
                    [&](Candidate found) {
                        // The closing line cannot break after its end mark.
                        if (!(at.IsClosing() && found.Offset == count)) param.Offset = found.Offset;
                    });
}

// A line that fits still breaks when its last word goes on into the next line.
bool WordGoesOn(Engine& engine, const BreakParam& param, const FitScan& scan, const LineRec& line) {
    return param.Offset > 0 && param.Offset < scan.Measured && !scan.Stop && !line.Has(LineFlag::ParagraphEnd) &&
           NextContinuesWord(engine, line);
}

// The whole line fits: it stays open to text from the next line unless it ends in a break, with the room it leaves.
bool KeepFitting(BreakParam& param, const FitScan& scan, const LineRec& line) {
    param.State.Set(BreakFlag::Open, !line.LineFlags().HasAny(kLineEnds));
    param.Remaining = RoomLeft(param.Available, scan.X.Device);
    param.Offset = 0;
    return true;
}

// The line breaks at the last opportunity found. Without one the word breaks after the last character that fits, or
// after the line's first character when that alone reaches the limit, unless that leaves either part empty.
bool BreakAt(BreakParam& param, const FitScan& scan, u16 count) {
    if (param.Offset > 0) {
        param.State.Clear(BreakFlag::Forced);
        param.Offset = std::min(param.Offset, count);
        return false;
    }
    param.State.Set(BreakFlag::Forced);
    param.Offset = std::max<u16>(scan.Fitted, 1);
    if (param.Offset < count) return false;
    return KeepWhole(param);
}

}  // namespace

bool TextLineFit(Engine& engine, BreakParam& param, LineAddr at) {
    param.Offset = 0;
    const LineRef line = LineAt(engine, at);
    if (!line) return KeepWhole(param);
    const FitScan scan = ScanForBreak(engine, param, line, at);
    param.State.Set(kObjectStop, scan.Stop);
    if (EndsInAllowedOverhang(engine, scan, at, *line)) return KeepWhole(param);
    if (!scan.Reached && !WordGoesOn(engine, param, scan, *line)) return KeepFitting(param, scan, *line);
    return BreakAt(param, scan, line->Count);
}

bool TextLineFit2(Engine& engine, BreakParam& param, LineAddr at) {
    param.Offset = 0;
    const LineRef line = LineAt(engine, at);
    const LineRef before = line ? LineAt(engine, line->Prev) : LineRef();
    if (!before || param.Remaining == 0) return false;
    if (line->Count == 0) {
        param.State.Clear(kObjectStop.With(BreakFlag::MidWord));
        return true;
    }
    if (!LetsTextMoveUp(line->Kind)) {
        param.State.Clear(kObjectStop.With(BreakFlag::MidWord));
        return false;
    }
    // What moves up stands behind the text of the line before, where the room begins: a tab is measured there, at
    // the width it will have.
    const int start = param.Available - param.Remaining;
    Candidate last;
    const FitScan scan =
        ScanRuns(engine, line, start, param.Available, MeasureMode::PullUp, [&](Candidate found) { last = found; });
    param.Offset = last.Offset;
    bool stop = scan.Stop;
    const bool open = param.State.Has(BreakFlag::Open);
    if (open) {
        // A lone object at the start does not move up into an open line.
        if (param.Offset == 1 && last.Stop && last.HasNext) param.Offset = 0;
        if (param.State.Has(BreakFlag::ObjectStopKept) && !stop && param.Offset == 0) stop = true;
    }
    param.State.Set(kObjectStop, stop);
    param.State.Clear(BreakFlag::MidWord);
    if (param.Offset == 0 && open && !stop && scan.Reached && scan.LastCount > 0) {
        // The line before ends inside a word that goes on here: as much of it as fits joins it there.
        param.State.Set(BreakFlag::MidWord);
        param.Offset = scan.Measured;
    } else if (!scan.Reached) {
        if (param.Offset == 0 && !line->LineFlags().HasAny(kLineEnds)) param.State.Set(BreakFlag::MidWord);
        param.Offset = line->Count;
    }
    return param.Offset > 0;
}
