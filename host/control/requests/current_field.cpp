// The report's choice of the current input field of an embedded control: the report is asked whether the column's
// field may become current, and the control then shows the row and puts the caret on the field.
#include "host/control/requests/requests.h"
#include "host/wrappers/fields.h"
#include "host/wrappers/rows.h"
#include "include/control_messages.h"
#include "include/host_grid.h"

namespace {

constexpr LRESULT kRefused = -1;

struct FieldChoice {
    int Column = 0;
    int Check = 0;  // the report's answer; 0 refuses
};

// A column of 0 or more is asked alone. A negative one, -n, stands for the first of the columns 1 to n that the
// report accepts.
FieldChoice ChooseColumn(const RtcControl& control, int column) {
    if (column >= 0) return {column, HostGridFieldCheck(control.Columns, column)};
    for (int candidate = 1; candidate <= -column; ++candidate) {
        if (const int check = HostGridFieldCheck(control.Columns, candidate)) return {candidate, check};
    }
    return {};
}

// Only a report can choose a field, so a control that is not embedded refuses.
LRESULT OnSetCurrentField(RtcControl& control, const ControlMessage& message) {
    if (!control.Options.Has(ControlFlag::Embedded)) return kRefused;
    const FieldChoice choice = ChooseColumn(control, static_cast<i16>(LOWORD(message.WParam)));
    if (choice.Check == 0) return kRefused;
    control.CurrentField = choice.Column;
    control.CurrentRow = static_cast<i32>(message.LParam);
    RtcScrollToRow(control.Window, control.CurrentRow);
    if (control.Gone()) return choice.Check;
    if (const wchar_t* name = HostGridFieldFocus(control.Columns, choice.Column)) {
        RtcFieldLocate(control.Window, FieldLocateMode::First, name);
    }
    return choice.Check;
}

constexpr ControlRow kCurrentFieldRequests[] = {
    {RCM_SETCURRENTFIELD, OnSetCurrentField},
};

}  // namespace

ControlFamily CurrentFieldRequests() {
    return kCurrentFieldRequests;
}
