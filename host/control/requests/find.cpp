// Requests that open the find and replace dialogs and repeat the last search forward or backward.
#include "host/control/find_dialogs.h"
#include "host/control/requests/requests.h"
#include "include/control_messages.h"

namespace {

template <UINT Message>
LRESULT OnFind(RtcControl& control, const ControlMessage&) {
    RtcFindCommand(control, Message);
    return 0;
}

LRESULT OnReplace(RtcControl& control, const ControlMessage&) {
    return RtcReplaceDlgOpen(control);
}

constexpr ControlRow kFindRequests[] = {
    {RCM_FIND, OnFind<RCM_FIND>},
    {RCM_FINDNEXT, OnFind<RCM_FINDNEXT>},
    {RCM_FINDPRIOR, OnFind<RCM_FINDPRIOR>},
    {RCM_REPLACE, OnReplace},
};

}  // namespace

ControlFamily FindRequests() {
    return kFindRequests;
}
