// Requests that move through the pages of the document and the rows of bound grid data, that bind the fields to the
// report's columns, and that read the current row.
#include "host/wrappers/rows.h"

#include "host/control/requests/requests.h"
#include "host/fields/data_link.h"
#include "include/control_messages.h"

namespace {

// The control passes the question on to the report engine, as the report control's own window would answer it.
LRESULT OwnRowCount(const RtcControl& control) {
    return SendMessageW(control.Window, RCM_GRID_ROWCOUNT, 0, 0);
}

LRESULT OnGetRow(RtcControl& control, const ControlMessage&) {
    return control.CurrentRow;
}

LRESULT OnShareData(RtcControl& control, const ControlMessage&) {
    return RtcShareData(control, control.Window, BindFill::FirstRow);
}

LRESULT OnRowToFields(RtcControl& control, const ControlMessage& message) {
    if (message.LParam == control.CurrentRow) RtcRowToFields(control, RowRepaint::Yes);
    return 0;
}

LRESULT OnRefreshFields(RtcControl& control, const ControlMessage&) {
    RtcFieldsRefresh(control);
    if (!control.Gone() && control.Options.Has(ControlFlag::Embedded) && control.CurrentRow > 0) {
        RtcScrollToRow(control.Window, control.CurrentRow);
    }
    return 0;
}

// How far the current row lies beyond the report's last, at least 1.
LRESULT OnRowsBeyond(RtcControl& control, const ControlMessage&) {
    const LRESULT beyond = control.CurrentRow - OwnRowCount(control);
    return beyond > 0 ? beyond : 1;
}

constexpr ControlRow kRowRequests[] = {
    {RCM_SCROLLNEXTPAGE, AskWrapper<RtcScrollNextPage>},
    {RCM_SCROLLPRIORPAGE, AskWrapper<RtcScrollPriorPage>},
    {RCM_SCROLLNEXTROW, AskWrapper<RtcScrollNextRow>},
    {RCM_SCROLLPRIORROW, AskWrapper<RtcScrollPriorRow>},
    {RCM_SCROLLTOROW, RtcScrollToRowRequest},
    {RCM_GETROW, OnGetRow},
    {RCM_SHAREDATA, OnShareData},
    {RCM_ROWTOFIELDS, OnRowToFields},
    {RCM_REFRESHFIELDS, OnRefreshFields},
    {RCM_3114, OnRowsBeyond},
};

}  // namespace

// A report without rows leaves no row to go to: the fields say they have no value.
LRESULT RtcScrollToRowRequest(RtcControl& control, const ControlMessage& message) {
    if (OwnRowCount(control) <= 0) {
        if (!control.Gone()) RtcFieldsUnknown(control);
        return 0;
    }
    if (control.Gone()) return 0;
    return RtcScrollToRow(control.Window, static_cast<int>(message.LParam));
}

ControlFamily RowRequests() {
    return kRowRequests;
}
