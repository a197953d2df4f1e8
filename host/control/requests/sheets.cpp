// The property sheets that a host opens by request.
#include "host/sheets/sheets.h"

#include "host/control/requests/requests.h"
#include "include/control_messages.h"

namespace {

LRESULT OnControlProperties(RtcControl& control, const ControlMessage&) {
    return RtcControlSheetOpen(control.Window);
}

constexpr ControlRow kSheetRequests[] = {
    {RCM_CONTROLPROPERTIES, OnControlProperties},
};

}  // namespace

ControlFamily SheetRequests() {
    return kSheetRequests;
}
