// The measuring modes of a text run.
#include <algorithm>

#include "core/fonts/char_width.h"
#include "core/measure/justify.h"
#include "core/measure/run_measure.h"

namespace {

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

// A control character or a blank: a line may break after it.
bool IsBreakAfter(wchar_t character) {
    return character >= 1 && character <= L' ';
}

// The characters of one run, with their widths.
class TextScan {
public:
    TextScan(Engine& engine, CharWidths& widths, const RunMeasureRequest& request)
        : request_(request), doc_(engine.Doc), view_(engine.View), widths_(widths) {}

    u16 Length() const { return request_.Run.Length; }
    u16 LineIndex(u32 runIndex) const { return static_cast<u16>(request_.RunStart + runIndex); }

    // Past the end of the text each position is a blank.
    wchar_t CharAt(u32 runIndex) const {
        const u32 index = request_.RunStart + runIndex;
        const std::span<const wchar_t> text = request_.Text;
        return index < text.size() && index < request_.Line.Count ? text[index] : L' ';
    }

    PixelPair Natural(u32 runIndex) {
        const wchar_t character = VisibleChar(view_, CharAt(runIndex));
        return {widths_.Width(FontSide::Screen, character), widths_.Width(FontSide::Device, character)};
    }

    // A blank of the justified line takes its share.
    PixelPair Spread(u32 runIndex) {
        if (CharAt(runIndex) == L' ' && LineIsSpread(request_.Line)) {
            if (const JustifySpace* blank = JustifiedBlank(doc_, request_.LineAt, LineIndex(runIndex)))
                return {static_cast<int>(blank->ScreenJustified), static_cast<int>(blank->DeviceJustified)};
        }
        return Natural(runIndex);
    }

    wchar_t Separator() const { return view_.DecimalSep; }
    u32 SpanCount() const { return std::min(Length(), request_.CountLimit); }
    bool IsLastRun() const { return request_.Run.Next.IsNone(); }
    bool IsLineLast(u32 runIndex) const { return u32{request_.RunStart} + runIndex + 1 == request_.Line.Count; }
    // The x that the measurement has reached.
    PixelPair At(const PixelPair& width) const {
        return {request_.Start.Screen + width.Screen, request_.Start.Device + width.Device};
    }

    const RunMeasureRequest& Request() const { return request_; }
    HostVector<u32>& WidthBuffer() { return doc_.Widths; }

private:
    const RunMeasureRequest& request_;
    EngineDoc& doc_;
    const EngineView& view_;
    CharWidths& widths_;
};

RunMeasurement MeasureSpan(TextScan& scan) {
    RunMeasurement result;
    const u32 count = scan.SpanCount();
    for (u32 index = 0; index < count; ++index) result.Width += scan.Spread(index);
    result.Count = static_cast<u16>(count);
    return result;
}

// The widths go to the document's buffer, one for each character from the run's first; a buffer that cannot grow ends
// the measurement.
RunMeasurement MeasurePaint(TextScan& scan) {
    RunMeasurement result;
    HostVector<u32>& buffer = scan.WidthBuffer();
    const u32 count = scan.SpanCount();
    u32 index = 0;
    for (; index < count && scan.At(result.Width).Screen <= scan.Request().WidthLimit; ++index) {
        const PixelPair width = scan.Spread(index);
        if (!buffer.Resize(index + 1)) break;
        buffer[index] = static_cast<u32>(std::max(width.Screen, 0));
        result.Width += width;
    }
    result.Count = static_cast<u16>(index);
    return result;
}

RunMeasurement MeasureHitTest(TextScan& scan, MeasureMode mode) {
    RunMeasurement result;
    const RunMeasureRequest& request = scan.Request();
    const bool pastTextEnds = mode == MeasureMode::HitTest && request.LineAt.IsClosing();
    u32 index = 0;
    while (scan.At(result.Width).Screen < request.WidthLimit && index < kNoCountLimit) {
        const bool pastRun = index >= scan.Length();
        if (pastRun && (!scan.IsLastRun() || pastTextEnds)) break;
        const PixelPair width = scan.Spread(index);
        // A blank of no width would never reach the limit.
        if (pastRun && width.Screen <= 0) break;
        result.Width += width;
        ++index;
    }
    result.Count = static_cast<u16>(index);
    return result;
}

// PullUp and Fit: every character until the device limit is reached, noting where the line may break.
RunMeasurement MeasureFit(TextScan& scan, MeasureMode mode) {
    RunMeasurement result{.Count = scan.Length()};
    const RunMeasureRequest& request = scan.Request();
    u16 breakAt = 0;
    for (u32 index = 0; index < scan.Length(); ++index) {
        const wchar_t character = scan.CharAt(index);
        result.Width += scan.Natural(index);
        const bool reached = scan.At(result.Width).Device >= request.WidthLimit;
        if (IsBreakAfter(character)) {
            breakAt = static_cast<u16>(index + 2);
        } else if (mode == MeasureMode::PullUp) {
            const u32 lineIndex = request.RunStart + index;
            if (lineIndex > 0 && lineIndex <= request.Text.size() && request.Text[lineIndex - 1] == L'-')
                breakAt = static_cast<u16>(index + 1);
        } else if (character == L'-' && !reached) {
            breakAt = static_cast<u16>(index + 2);
        }
        if (reached) {
            result.LimitAt = static_cast<u16>(index);
            const bool firstAlone = mode == MeasureMode::Fit && index == 0;
            result.Count = static_cast<u16>(firstAlone ? (scan.IsLineLast(0) ? 0 : 1) : index);
            break;
        }
    }
    result.Break = breakAt;
    result.Stop = breakAt ? false : request.Stop;
    return result;
}

// The alignment point is the first separator at the run's start or after a digit; until there is one, the point
// follows the last digit.
RunMeasurement MeasureDecimal(TextScan& scan) {
    RunMeasurement result{.Break = kNoAlignmentPoint};
    const u32 count = scan.SpanCount();
    for (u32 index = 0; index < count; ++index) {
        const wchar_t character = scan.CharAt(index);
        const bool aligns = character == scan.Separator() && (index == 0 || IsDigit(scan.CharAt(index - 1)));
        if (!result.SeparatorFound && aligns) {
            result.Break = static_cast<u16>(index);
            result.BeforePoint = result.Width;
            result.SeparatorFound = true;
        }
        result.Width += scan.Natural(index);
        if (!result.SeparatorFound && IsDigit(character)) {
            result.Break = static_cast<u16>(index + 1);
            result.BeforePoint = result.Width;
        }
    }
    result.Count = static_cast<u16>(count);
    return result;
}

RunMeasurement MeasureWithoutBreaks(TextScan& scan, MeasureMode mode) {
    switch (mode) {
    case MeasureMode::Span: return MeasureSpan(scan);
    case MeasureMode::Paint: return MeasurePaint(scan);
    case MeasureMode::HitTest:
    case MeasureMode::HitTestExact: return MeasureHitTest(scan, mode);
    case MeasureMode::DecimalTab: return MeasureDecimal(scan);
    case MeasureMode::PullUp:
    case MeasureMode::Fit: break;
    }
    return {};
}

}  // namespace

RunMeasurement TextRunMeasure(Engine& engine, CharWidths& widths, const RunMeasureRequest& request) {
    TextScan scan(engine, widths, request);
    if (IsFittingMode(request.Mode)) return MeasureFit(scan, request.Mode);
    RunMeasurement result = MeasureWithoutBreaks(scan, request.Mode);
    // Only a break position clears the stop flag.
    result.Stop = request.Stop;
    return result;
}
