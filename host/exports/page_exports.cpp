// The host's operations on pages, the print preview, header and footer editing and printing.
#include "host/exports/call_frame.h"
#include "host/print/cancel_dialog.h"
#include "host/wrappers/pages.h"
#include "include/control_messages.h"
#include "include/print_spec.h"

namespace {

// The control takes the default printer afresh before each job, but not while a job prints on it: that job is
// refused, and the printer must stay as the running one found it.
void RereadPrinter(HWND control) {
    if (control && !PrintJobRunning()) SendMessageW(control, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"windows"));
}

LRESULT Print(HWND control, RtcPrintSpec& print) {
    return SendMessageW(control, RCM_PRINT, 0, reinterpret_cast<LPARAM>(&print));
}

// The host asks for the cancel dialog; the settings record which jobs go without one.
BOOL NoCancelDialog(std::optional<i16> cancelDialog) {
    return cancelDialog && *cancelDialog == 0;
}

}  // namespace

extern "C" int WINAPI rtcPreview(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i16 on = call.Short();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcPreview(control, on); });
}

extern "C" int WINAPI rtcShowHeadFoot(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i16 on = call.Short();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcShowHeadFoot(control, on); });
}

// Prints on the default printer. Only the copies must be given; the rest have defaults.
extern "C" int WINAPI rtcPrint(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    RereadPrinter(call.Window());
    RtcPrintSpec print{};
    print.Copies = static_cast<i16>(call.Integer());
    print.PageRange = call.NullableString();
    print.Collate = call.NullableShort().value_or(TRUE);
    print.NoCancelDialog = NoCancelDialog(call.NullableShort());
    return call.Answer(kIntegerResult, [&](HWND control) { return Print(control, print); });
}

// Prints on the printer that the user picks.
extern "C" int WINAPI rtcPrintEx(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    RereadPrinter(call.Window());
    RtcPrintSpec print{.Copies = 1, .Collate = TRUE, .Prompt = TRUE};
    print.NoCancelDialog = NoCancelDialog(call.Short());
    return call.Answer(kIntegerResult, [&](HWND control) { return Print(control, print); });
}
