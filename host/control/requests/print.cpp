// Printing with the control's own settings, or with some of them given by the caller.
#include "host/control/requests/requests.h"
#include "host/print/cancel_dialog.h"
#include "host/print/print_document.h"
#include "host/print/print_settings.h"
#include "include/control_messages.h"

namespace {

// The settings given replace the page range, the copies and the switches of the control's own, which start from their
// defaults; the rest of them stay. A running job keeps the settings it prints with.
LRESULT OnPrint(RtcControl& control, const ControlMessage& message) {
    if (PrintJobRunning()) return -1;
    if (const auto* given = PointerArgument<const RtcPrintSpec>(message.LParam)) {
        RtcResetPrintSpec(control);
        RtcPrintSpec& own = control.Print;
        // Without its copy the range would be lost and every page printed.
        if (!RtcPrintSpecSetString(control, own.PageRange, given->PageRange)) return -1;
        own.Copies = given->Copies;
        own.Collate = given->Collate;
        own.NoCancelDialog = given->NoCancelDialog;
        own.Prompt = given->Prompt;
    }
    return RtcPrintOwnSettings(control);
}

constexpr ControlRow kPrintRequests[] = {
    {RCM_PRINT, OnPrint},
};

}  // namespace

ControlFamily PrintRequests() {
    return kPrintRequests;
}
