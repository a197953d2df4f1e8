// Requests that move through the pages of the document and the rows of bound grid data, and that read the current row.
#include "host/wrappers/rows.h"

#include "host/control/requests/requests.h"
#include "include/control_messages.h"

namespace {

LRESULT OnGetRow(RtcControl& control, const ControlMessage&) {
    return control.CurrentRow;
}

constexpr ControlRow kRowRequests[] = {
    {RCM_SCROLLNEXTPAGE, AskWrapper<RtcScrollNextPage>},
    {RCM_SCROLLPRIORPAGE, AskWrapper<RtcScrollPriorPage>},
    {RCM_SCROLLNEXTROW, AskWrapper<RtcScrollNextRow>},
    {RCM_SCROLLPRIORROW, AskWrapper<RtcScrollPriorRow>},
    {RCM_GETROW, OnGetRow},
};

}  // namespace

ControlFamily RowRequests() {
    return kRowRequests;
}
