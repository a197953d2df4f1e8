// What the control tells its host. A plain control, and one in the designer, tell the parent: WM_COMMAND with the
// control's id and an RCN_ code, and the control window as lParam; the event's arguments lie in the record's six
// argument words for the length of the call, where the parent reads them with RCM_GETEVENTARGS. An embedded control
// raises RCE_ events through the report engine instead, its arguments set by index before each.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "include/integers.h"

struct RtcControl;

// Sends the event to the parent, whatever the setting, and answers the parent's answer, 0 without a parent. The
// arguments are cleared afterwards. The parent may destroy the control meanwhile: the caller asks Gone() before it
// goes on.
LRESULT RtcTellParent(RtcControl& control, WORD code, std::initializer_list<LPARAM> arguments = {});

// The same for the events that only a control which is not embedded sends: an embedded control's parent hears none of
// them, and the answer is 0.
LRESULT RtcRaiseEvent(RtcControl& control, WORD code, std::initializer_list<LPARAM> arguments = {});

// One argument of a report engine's event. A field is named to the report by its grid column, through the control's
// column objects; a field argument of column 0 is a plain 0.
struct GridEventArg {
    enum class Kind : u8 { Value, Field };
    int Index = 0;
    LPARAM Value = 0;
    Kind Is = Kind::Value;
};

inline GridEventArg GridValue(int index, LPARAM value) {
    return {index, value, GridEventArg::Kind::Value};
}
inline GridEventArg GridField(int index, int column) {
    return {index, column, column != 0 ? GridEventArg::Kind::Field : GridEventArg::Kind::Value};
}

// Sets the arguments in order, then raises the event through the report engine and answers its answer. The report's
// handlers may destroy the control: the caller asks Gone() before it goes on.
LRESULT RtcFireEvent(RtcControl& control, WORD event, std::initializer_list<GridEventArg> arguments = {});

// The RCN_ event of a plain control, or the RCE_ event of an embedded one, both without arguments.
LRESULT RtcRaiseEither(RtcControl& control, WORD plain, WORD embedded);

// The RCN_ERROR number that the host knows an engine error code by; 0 for a code that is not passed on.
int RtcErrorNumber(WORD engineCode);
