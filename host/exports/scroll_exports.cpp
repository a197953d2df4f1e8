// The host's operations that scroll the view by lines, by pages, or from row to row of bound grid data.
#include "host/exports/call_frame.h"
#include "host/wrappers/rows.h"

extern "C" int WINAPI rtcScroll(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i32 lines = call.Integer();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcScrollLines(control, lines); });
}

extern "C" int WINAPI rtcScrollNextPage(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Answer(kLongResult, RtcScrollNextPage);
}

extern "C" int WINAPI rtcScrollPriorPage(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Answer(kLongResult, RtcScrollPriorPage);
}

extern "C" int WINAPI rtcScrollNextRow(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Answer(kLongResult, RtcScrollNextRow);
}

extern "C" int WINAPI rtcScrollPriorRow(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Answer(kLongResult, RtcScrollPriorRow);
}

extern "C" int WINAPI rtcScrollToRow(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i32 row = call.Integer();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcScrollToRow(control, row); });
}
