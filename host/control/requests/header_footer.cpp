// Requests on header and footer editing and on the edit target, the part that later engine messages act on. The host
// numbers the parts from 1, the engine its targets from 0.
#include "host/control/requests/requests.h"
#include "host/wrappers/pages.h"
#include "include/control_messages.h"
#include "include/engine/pane_messages.h"

namespace {

enum class EditTarget : WPARAM { Body = 0, Header = 1, Footer = 2 };

template <EditTarget Target>
LRESULT OnSetEditTarget(RtcControl& control, const ControlMessage&) {
    return SendEngine(control, WLM_SETEDITTARGET, static_cast<WPARAM>(Target));
}

// Body, header and footer as 1, 2 and 3; a target the engine should not have passes as it is.
LRESULT OnGetPart(RtcControl& control, const ControlMessage&) {
    const LRESULT target = SendEngine(control, WLM_GETEDITTARGET);
    const bool known =
        target >= static_cast<LRESULT>(EditTarget::Body) && target <= static_cast<LRESULT>(EditTarget::Footer);
    return known ? target + 1 : target;
}

LRESULT OnShowHeadFoot(RtcControl& control, const ControlMessage& message) {
    return RtcShowHeadFoot(control.Window, message.WParam != 0 ? TRUE : FALSE);
}

constexpr ControlRow kHeaderFooterRequests[] = {
    {RCM_SHOWHEADFOOT, OnShowHeadFoot},
    {RCM_3052, AskEngine<WLM_ISHEADERFOOTERACTIVE>},
    {RCM_PARTHEADER, OnSetEditTarget<EditTarget::Header>},
    {RCM_PARTFOOTER, OnSetEditTarget<EditTarget::Footer>},
    {RCM_PARTBODY, OnSetEditTarget<EditTarget::Body>},
    {RCM_GETPART, OnGetPart},
    {RCM_GETPARTRAW, AskEngine<WLM_GETEDITTARGET>},
};

}  // namespace

ControlFamily HeaderFooterRequests() {
    return kHeaderFooterRequests;
}
