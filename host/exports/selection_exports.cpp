// The host's operations on the selection, the caret and lines, in the host's numbers: lines and columns from 1.
#include <algorithm>
#include <optional>

#include "host/exports/call_frame.h"
#include "host/wrappers/pages.h"
#include "host/wrappers/selection.h"
#include "include/control_messages.h"

namespace {

// A range that the host names by its two ends, both included, in either order.
struct HostRange {
    i32 StartLine;
    i32 StartColumn;
    i32 EndLine;
    i32 EndColumn;
};

// The engine counts a selection's characters in 16 bits.
WPARAM CharacterCount(i32 count) {
    return static_cast<WPARAM>(std::clamp(count, 0, 0x7FFF));
}

int CaretAndExtend(HWND control, i32 line, i32 column, i32 lines, i32 extent) {
    if (RtcSetCaret(control, column, line) < 0) return -1;
    return RtcSetSel(control, CharacterCount(extent), lines);
}

// An end line of 0 only places the caret, and needs an end column of 0. A line beyond the document is its last.
int SelectRange(HWND control, HostRange range) {
    const i32 lines = RtcLineCount(control);
    range.StartLine = std::min(range.StartLine, lines);
    range.EndLine = std::min(range.EndLine, lines);
    if (range.StartLine < 1 || range.StartColumn < 1 || range.EndLine < 0 || range.EndColumn < 0) return -1;
    if (range.EndLine == 0) {
        return range.EndColumn == 0 ? RtcSetCaret(control, range.StartColumn, range.StartLine) : -1;
    }
    if (range.EndColumn == 0) return -1;
    if (range.StartLine == range.EndLine) {
        const auto [first, last] = std::minmax(range.StartColumn, range.EndColumn);
        return CaretAndExtend(control, range.StartLine, first, 0, last - first + 1);
    }
    // Into another line the selection reaches that many characters into it.
    if (range.StartLine < range.EndLine) {
        return CaretAndExtend(control, range.StartLine, range.StartColumn, range.EndLine - range.StartLine,
                              range.EndColumn);
    }
    return CaretAndExtend(control, range.EndLine, range.EndColumn, range.StartLine - range.EndLine, range.StartColumn);
}

void SelectBand(HWND control, std::optional<i16> band) {
    if (band) RtcSelectBand(control, static_cast<HostBand>(*band));
}

}  // namespace

extern "C" int WINAPI rtcSelectText(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const HostRange range{call.Long(), call.Long(), call.Long(), call.Long()};
    const std::optional<i16> band = call.OptionalShort();
    return call.Answer(kLongResult, [&](HWND control) {
        SelectBand(control, band);
        return SelectRange(control, range);
    });
}

extern "C" int WINAPI rtcSelectTextAll(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const std::optional<i16> band = call.OptionalShort();
    return call.Answer(kLongResult, [&](HWND control) {
        SelectBand(control, band);
        return RtcSelectAll(control);
    });
}

extern "C" int WINAPI rtcSelectedText(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    return call.Answer(kStringResult, [&call](HWND control) {
        const auto fill = [control](std::span<wchar_t> buffer) { RtcGetSelText(control, buffer); };
        return call.NewText(RtcGetSelLength(control), fill);
    });
}

// Writes the anchor and the caret into the references, zeros where it cannot run, and answers the band being edited.
// Only a null object makes the call null.
extern "C" int WINAPI rtcPosition(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    VmVariable* startLine = call.Reference();
    VmVariable* startColumn = call.Reference();
    const bool withEnd = call.HasMoreArguments();
    VmVariable* endLine = withEnd ? call.Reference() : nullptr;
    VmVariable* endColumn = withEnd && call.HasMoreArguments() ? call.Reference() : nullptr;
    const auto write = [&](const RtcPosition& position) {
        call.Assign(startLine, position.StartLine);
        call.Assign(startColumn, position.StartColumn);
        call.Assign(endLine, position.EndLine);
        call.Assign(endColumn, position.EndColumn);
    };
    if (!call.Window() || call.IsNull()) write({});
    return call.Answer(kBandResult, [&](HWND control) {
        RtcPosition position;
        RtcGetPosition(control, position, withEnd ? PositionPairs::StartAndEnd : PositionPairs::Start);
        write(position);
        return SendMessageW(control, RCM_GETPARTRAW, 0, 0);
    });
}

extern "C" int WINAPI rtcTextLine(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    return call.Answer(kStringResult, [&call](HWND control) {
        const auto fill = [control](std::span<wchar_t> buffer) { RtcGetLine(control, buffer); };
        return call.NewText(RtcLineLength(control), fill);
    });
}
