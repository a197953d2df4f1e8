// The host's operations that scroll the view by lines or go to a row of bound grid data.
#include "host/exports/call_frame.h"
#include "host/wrappers/rows.h"

extern "C" int WINAPI rtcScroll(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i32 lines = call.Integer();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcScrollLines(control, lines); });
}

extern "C" int WINAPI rtcScrollToRow(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i32 row = call.Integer();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcScrollToRow(control, row); });
}
