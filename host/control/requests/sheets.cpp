// The property sheets that a host opens by request.
#include "host/sheets/sheets.h"

#include "host/control/requests/requests.h"
#include "host/sheets/caret_sheet.h"
#include "include/control_messages.h"

namespace {

LRESULT OnControlProperties(RtcControl& control, const ControlMessage&) {
    return RtcControlSheetOpen(control.Window);
}

LRESULT OnProperties(RtcControl& control, const ControlMessage&) {
    return RtcCaretSheetOpen(control);
}

// At run time there is no new computed column to make; the sheet then shows the computed field at the caret, if any.
LRESULT OnComputeProperties(RtcControl& control, const ControlMessage&) {
    return RtcComputeSheetOpen(control.Window, 0);
}

constexpr ControlRow kSheetRequests[] = {
    {RCM_CONTROLPROPERTIES, OnControlProperties},
    {RCM_PROPERTIES, OnProperties},
    {RCM_COMPUTEPROPERTIES, OnComputeProperties},
};

}  // namespace

ControlFamily SheetRequests() {
    return kSheetRequests;
}
