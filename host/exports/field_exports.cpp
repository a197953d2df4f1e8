// The host's operations on input fields, which it names without braces, and their binding to a report's columns.
#include "host/exports/call_frame.h"
#include "host/fields/data_link.h"
#include "host/wrappers/fields.h"

namespace {

// The attribute word of a field that the host inserts: it takes typed input and is enabled.
constexpr u16 kHostFieldAttributes = 0x24;

// Where rtcInputFieldLocate looks, in the host's numbers.
constexpr FieldLocateMode kLocateModes[] = {FieldLocateMode::First, FieldLocateMode::Last, FieldLocateMode::Next,
                                            FieldLocateMode::Previous};

wchar_t* CurrentName(const ExportCall& call, HWND control) {
    return call.NewText(RtcFieldCurrentNameLength(control),
                        [control](std::span<wchar_t> buffer) { RtcFieldCopyCurrentName(control, buffer); });
}

}  // namespace

extern "C" int WINAPI rtcInputFieldInsert(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const wchar_t* name = call.String();
    return call.Answer(kIntegerResult,
                       [&](HWND control) { return RtcFieldInsert(control, kHostFieldAttributes, name); });
}

extern "C" int WINAPI rtcInputFieldChangeData(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const wchar_t* name = call.String();
    const wchar_t* data = call.String();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcFieldSetData(control, name, data); });
}

extern "C" int WINAPI rtcInputFieldCurrentName(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    return call.Answer(kStringResult, [&](HWND control) { return CurrentName(call, control); });
}

extern "C" int WINAPI rtcInputFieldGetData(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const wchar_t* name = call.String();
    return call.Answer(kStringResult, [&](HWND control) {
        return call.NewText(RtcFieldDataLength(control, name),
                            [&](std::span<wchar_t> buffer) { RtcFieldCopyData(control, name, buffer); });
    });
}

// A `where` outside the four moves nothing, and the answer is the field at the caret as it is.
extern "C" int WINAPI rtcInputFieldLocate(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i16 where = call.Short();
    const wchar_t* name = call.HasMoreArguments() ? call.String() : nullptr;
    return call.Answer(kStringResult, [&](HWND control) {
        if (where >= 0 && where < static_cast<i16>(std::size(kLocateModes))) {
            RtcFieldLocate(control, kLocateModes[where], name);
        }
        return CurrentName(call, control);
    });
}

// The report control is named by its object, whose window answers the report's messages.
extern "C" int WINAPI rtctsShareData(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const HWND grid = call.ObjectWindow();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcShareDataCall(control, grid); });
}
